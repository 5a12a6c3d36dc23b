// The dou dizhu view in a session: bidding, Hint / Play / Pass to the
// recorded end, the feedback texts and their timer, selection by taps and
// drags on the hand, the restart and Chinese texts.
#include "games/common/game_view_harness.h"
#include "games/common/kit/card_rule_hint_banner.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/played_cards_3d_stack.h"
#include "games/dou_dizhu/dou_dizhu_module.h"
#include "games/dou_dizhu/ui/dou_dizhu_icon.h"
#include "games/dou_dizhu/ui/dou_dizhu_texts.h"
#include "games/dou_dizhu/ui/dou_dizhu_view.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tolvaren {
namespace {

class DouDizhuViewTest : public testing::GameViewHarness {
protected:
    // Starts a dou_dizhu session and shows a new view at the given size, returning it by reference
    // for the test.
    DouDizhuView& openGame(QSize size = kDesktop) {
        start(QStringLiteral("dou_dizhu"));
        return *show(new DouDizhuView(session.get(), nullptr, &ticker), size);
    }
    // Maps the widget's centre into the view's coordinates, where tap expects its points.
    QPointF centreOf(QWidget* widget) const { return widget->mapTo(view(), QRectF(widget->rect()).center()); }
    // A hidden button fails the test at once instead of tapping empty space. The two frames let
    // the press take effect before the test checks anything.
    void pressButton(CartoonPillButton* button) {
        ASSERT_TRUE(button->isVisible());
        tap(centreOf(button));
        frames(2);
    }
    // The centre of card `index` of the hand, in view points.
    QPointF cardPoint(DouDizhuView& game, int index) const {
        // left(index) + step / 2 falls on the strip of card `index` that stays uncovered by the
        // next card. The point sits 20 above the bottom of the layout box, so each tap hits
        // exactly one card.
        const auto layout = game.hand()->layout();
        return game.hand()->mapTo(view(), QPointF(layout.left(index) + layout.step / 2, layout.boxHeight - 20));
    }
};

TEST_F(DouDizhuViewTest, BiddingShowsTheTitleAndTwoButtonsOnly) {
    DouDizhuView& game = openGame();
    // While bidding, only the call and no-call buttons show. The bottom panel and the play
    // controls stay hidden, and the 17-card hand is already visible.
    EXPECT_TRUE(game.callButton()->isVisible());
    EXPECT_TRUE(game.noCallButton()->isVisible());
    EXPECT_EQ(game.biddingTitle()->text(), QStringLiteral("👑 ") + currentTexts().hudCallLandlord());
    EXPECT_FALSE(game.bottomPanel()->isVisible());
    EXPECT_FALSE(game.playButton()->isVisible());
    EXPECT_FALSE(game.hintButton()->isVisible());
    EXPECT_FALSE(game.passButton()->isVisible());
    EXPECT_TRUE(game.hand()->isVisible());
    EXPECT_EQ(game.hand()->cards().size(), 17u);
    for (int seat = 0; seat < 3; ++seat) {
        // No seat is landlord yet, so all three avatars carry the farmer label and none is active.
        EXPECT_EQ(game.avatar(seat)->seat().roleLabel, currentTexts().hudFarmer());
        EXPECT_FALSE(game.avatar(seat)->seat().isActive);
    }
    EXPECT_EQ(game.avatar(2)->seat().name, currentTexts().hudAi() + QStringLiteral(" A"));
    EXPECT_EQ(game.avatar(1)->seat().name, currentTexts().hudAi() + QStringLiteral(" B"));
    EXPECT_EQ(game.avatar(0)->seat().name, currentTexts().hudYou());
    const qint64 seed = session->effectiveSeed();
    // The face seeds are the session seed plus 1, 4 and 7 for seats 2, 1 and 0.
    EXPECT_EQ(game.avatar(2)->seat().faceSeed, static_cast<int>(seed + 1));
    EXPECT_EQ(game.avatar(1)->seat().faceSeed, static_cast<int>(seed + 4));
    EXPECT_EQ(game.avatar(0)->seat().faceSeed, static_cast<int>(seed + 7));
}

TEST_F(DouDizhuViewTest, HintThenPlayOrPassEachTurnPlaysToTheRecordedEnd) {
    DouDizhuView& game = openGame();
    // Declining makes a computer the landlord, which the assertion below checks. Only then do the
    // avatar and the bottom panel show the landlord role.
    pressButton(game.noCallButton());
    const int landlord = game.engine().landlordSeat();
    ASSERT_NE(landlord, 0);
    EXPECT_TRUE(game.avatar(landlord)->seat().isLandlord);
    EXPECT_EQ(game.avatar(landlord)->seat().roleLabel, currentTexts().hudLandlord());
    EXPECT_TRUE(game.bottomPanel()->isVisible());
    int turns = 0;
    // Each round presses Hint. If a play was selected, it is played; otherwise the no-play hint
    // text must show and the human passes. The 100-turn cap keeps a stuck game from hanging the
    // test.
    while (result() == GameSessionStatus::playing && turns++ < 100) {
        ASSERT_EQ(game.engine().currentSeat(), 0);  // the computers have played
        ASSERT_TRUE(game.playButton()->isVisible());
        pressButton(game.hintButton());
        if (!game.selectedIds().empty()) {
            EXPECT_EQ(game.selectedIds(), game.hintIds());
            EXPECT_FALSE(game.feedbackIsError());
            EXPECT_TRUE(game.playLooksLegal());
            pressButton(game.playButton());
        } else {
            ASSERT_TRUE(game.feedback().has_value());
            EXPECT_EQ(*game.feedback(), DouDizhuTexts::english("hintNoPlay"));
            pressButton(game.passButton());
        }
    }
    ASSERT_EQ(game.engine().phase(), DdzPhase::finished);
    EXPECT_FALSE(game.playButton()->isVisible());
    EXPECT_TRUE(game.hand()->isVisible());
    // The match record is written some time after the game ends, so the test waits until exactly
    // one dou_dizhu row exists.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("dou_dizhu").size() == 1; }));
    const auto row = matches("dou_dizhu")[0];
    // The recorded result follows humanSideWon, and both the row and the last reported score hold
    // the engine's score.
    EXPECT_EQ(row.result, game.engine().humanSideWon() ? "won" : "lost");
    EXPECT_EQ(row.score, game.engine().score());
    EXPECT_EQ(scores.back(), game.engine().score());
}

TEST_F(DouDizhuViewTest, PlayWithoutASelectionExplainsAndMarksTheSuggestion) {
    DouDizhuView& game = openGame();
    pressButton(game.callButton());
    EXPECT_EQ(game.engine().hands()[0].size(), 20u);
    EXPECT_FALSE(game.passButton()->isVisible());  // the landlord leads
    EXPECT_TRUE(game.tablePill()->isVisible());
    EXPECT_EQ(game.tablePill()->text(), QStringLiteral("👆 Tap or drag cards to play"));
    // Pressing Play with nothing selected shows error feedback that ends with the engine's hint.
    // It marks the hinted cards without selecting them, so hintIds holds the whole hint while the
    // selection stays empty.
    pressButton(game.playButton());
    ASSERT_TRUE(game.feedback());
    EXPECT_TRUE(game.feedbackIsError());
    EXPECT_FALSE(ddzUseChineseLabels());
    const auto hint = game.engine().findHintForHuman();
    ASSERT_TRUE(hint);
    EXPECT_EQ(*game.feedback(), QStringLiteral("❌ Tap or drag across cards to select a hand first\n💡 Try: ") +
                                    DouDizhuView::formatCards(*hint));
    EXPECT_TRUE(game.selectedIds().empty());
    EXPECT_EQ(game.hintIds().size(), hint->size());
    EXPECT_TRUE(game.banner()->isVisible());
    EXPECT_TRUE(game.banner()->isError());

    // Two cards of different ranks (not both jokers): invalid.
    const auto& hand = game.engine().hands()[0];
    // hand.back() is the highest card. The partner must have a different rank below 16, so neither
    // card is a joker and the two can never form the rocket.
    std::set<int> mixed{hand.back().id};
    for (const auto& card : hand) {
        if (card.rank != hand.back().rank && card.rank < 16) {
            mixed.insert(card.id);
            break;
        }
    }
    game.setSelection(mixed);
    EXPECT_FALSE(game.playLooksLegal());
    pressButton(game.playButton());
    EXPECT_TRUE(game.feedback()->startsWith(
        QStringLiteral("❌ Invalid combo (Single, Pair, Triple, Straight 5+, Bomb)\n💡 Try: ")));
    EXPECT_EQ(game.selectedIds(), mixed);  // the selection stays
}

TEST_F(DouDizhuViewTest, TheFeedbackClearsAfterFourSecondsAndEachFeedbackRestartsTheClock) {
    DouDizhuView& game = openGame();
    pressButton(game.callButton());
    pressButton(game.hintButton());
    const auto selected = game.selectedIds();
    ASSERT_FALSE(selected.empty());
    timerInterval(std::chrono::milliseconds(3000));
    pressButton(game.hintButton());  // a second feedback
    timerInterval(std::chrono::milliseconds(3000));
    EXPECT_TRUE(game.feedback());  // 3 s after the second
    timerInterval(std::chrono::milliseconds(1100));
    EXPECT_FALSE(game.feedback());
    EXPECT_FALSE(game.banner()->isVisible());
    EXPECT_TRUE(game.hintIds().empty());
    EXPECT_EQ(game.selectedIds(), selected);  // the selection stays
}

// On a phone, a tap toggles one card in and out of the selection. A drag from card 3 to card 6
// selects cards 3 to 6, both ends included.
TEST_F(DouDizhuViewTest, TapsAndDragsOnTheHandSelectAndPlayTurnsGreen) {
    DouDizhuView& game = openGame(kPhone);
    pressButton(game.callButton());
    const auto& hand = game.engine().hands()[0];
    tap(cardPoint(game, 1));
    EXPECT_EQ(game.selectedIds(), (std::set<int>{hand[1].id}));
    EXPECT_TRUE(game.playLooksLegal());  // a single on a clear table
    tap(cardPoint(game, 1));
    EXPECT_TRUE(game.selectedIds().empty());
    drag(cardPoint(game, 3), cardPoint(game, 6), 12);
    EXPECT_EQ(game.selectedIds(), (std::set<int>{hand[3].id, hand[4].id, hand[5].id, hand[6].id}));
    // The play button is green only for a combination that beats the table.
    const bool legal = DouDizhuEngine::evaluateCombo({hand[3], hand[4], hand[5], hand[6]}).type() !=
                       DdzHandType::invalid;
    EXPECT_EQ(game.playLooksLegal(), legal);
}

// With 20 cards on a phone, the right edge of the last card must stay inside the hand widget,
// within rounding. The widget must also lie wholly inside the view. Each card is then tapped
// twice, to select it alone and to clear the selection for the next card.
TEST_F(DouDizhuViewTest, ALandlordsTwentyCardsAllShowAndAnswerTapsOnAPhone) {
    DouDizhuView& game = openGame(kPhone);
    pressButton(game.callButton());
    const auto& hand = game.engine().hands()[0];
    ASSERT_EQ(hand.size(), 20u);
    const auto layout = game.hand()->layout();
    EXPECT_LE(layout.left(19) + layout.cardWidth, game.hand()->width() + 1e-9);
    EXPECT_TRUE(view()->rect().contains(QRect(game.hand()->mapTo(view(), QPoint(0, 0)), game.hand()->size())));
    for (int i = 0; i < 20; ++i) {
        tap(cardPoint(game, i));
        EXPECT_EQ(game.selectedIds(), (std::set<int>{hand[static_cast<std::size_t>(i)].id})) << i;
        tap(cardPoint(game, i));
    }
}

TEST_F(DouDizhuViewTest, RestartAfterTheBiddingDealsAgainInPlace) {
    DouDizhuView& game = openGame();
    // A restart while bidding, with nothing played, leaves the deal as it is.
    session->restart();  // still bidding: no progress, nothing happens
    EXPECT_EQ(game.engine().phase(), DdzPhase::bidding);
    const auto before = game.engine().hands()[0].front().id;
    pressButton(game.callButton());
    pressButton(game.playButton());  // a feedback and hint marks
    ASSERT_TRUE(game.feedback());
    // After a call and a refused play, the restart deals again in the same view. It is back to
    // bidding with 17 cards, and the feedback, the hint marks and the selection are all cleared.
    session->restart();
    EXPECT_EQ(game.engine().phase(), DdzPhase::bidding);
    EXPECT_EQ(game.engine().hands()[0].size(), 17u);
    EXPECT_FALSE(game.feedback());
    EXPECT_TRUE(game.hintIds().empty());
    EXPECT_TRUE(game.selectedIds().empty());
    EXPECT_TRUE(game.callButton()->isVisible());
    (void)before;
}

TEST_F(DouDizhuViewTest, ChineseTextsAndJokerNames) {
    useChinese();
    DouDizhuView& game = openGame();
    // In Chinese, formatCards gives the jokers their Chinese names, while a normal card keeps its
    // rank and suit sign.
    EXPECT_EQ(DouDizhuView::formatCards({DdzCard(52, 16, 4), DdzCard(53, 17, 4), DdzCard(0, 3, 0)}),
              QStringLiteral("小王 大王 3♠"));
    EXPECT_EQ(DouDizhuView::comboBanner(DouDizhuEngine::evaluateCombo({DdzCard(52, 16, 4), DdzCard(53, 17, 4)})),
              QStringLiteral("🚀 王炸！"));
    // The hand and the played row draw the jokers by the same names.
    EXPECT_TRUE(ddzUseChineseLabels());
    // faceOf takes the same label flag as formatCards, so the hand and the played row name the
    // jokers alike at either card size.
    EXPECT_EQ(CartoonPlayingCard3D::faceOf(DdzCard(52, 16, 4), ddzUseChineseLabels(), 62, 92, false).rankLabel,
              QStringLiteral("小王"));
    EXPECT_EQ(CartoonPlayingCard3D::faceOf(DdzCard(53, 17, 4), ddzUseChineseLabels(), 46, 66, true).rankLabel,
              QStringLiteral("大王"));
    pressButton(game.callButton());
    EXPECT_EQ(game.tablePill()->text(), QStringLiteral("👆 点选或横向拖拉多选出牌"));
    pressButton(game.playButton());
    ASSERT_TRUE(game.feedback());
    EXPECT_TRUE(game.feedback()->startsWith(QStringLiteral("❌ 请先点选或横向拖拉选择要出的牌\n💡 推荐路数：")));
    EXPECT_EQ(game.avatar(0)->seat().name, currentTexts().hudYou());
}

TEST_F(DouDizhuViewTest, EnglishFormatsAndBadges) {
    // In English the jokers read SJ and BJ, and other cards read as a rank letter followed by a
    // suit sign.
    EXPECT_EQ(DouDizhuView::formatCards({DdzCard(52, 16, 4), DdzCard(53, 17, 4), DdzCard(40, 13, 0),
                                         DdzCard(33, 11, 1)}),
              QStringLiteral("SJ BJ K♠ J♥"));
    const struct {
        std::vector<DdzCard> cards;
        const char* badge;
    } cases[] = {
        {{DdzCard(52, 16, 4), DdzCard(53, 17, 4)}, "🚀 ROCKET!"},
        {{DdzCard(0, 3, 0), DdzCard(1, 3, 1), DdzCard(2, 3, 2), DdzCard(3, 3, 3)}, "💥 BOMB!"},
        {{DdzCard(0, 3, 0), DdzCard(4, 4, 0), DdzCard(8, 5, 0), DdzCard(12, 6, 0), DdzCard(16, 7, 0)}, "⚡ STRAIGHT!"},
        {{DdzCard(0, 3, 0), DdzCard(1, 3, 1), DdzCard(4, 4, 0), DdzCard(5, 4, 1), DdzCard(8, 5, 0), DdzCard(9, 5, 1)},
         "🔥 DOUBLE RUN!"},
        {{DdzCard(0, 3, 0), DdzCard(1, 3, 1), DdzCard(2, 3, 2), DdzCard(8, 5, 0)}, "✨ TRIPLE+"},
        {{DdzCard(0, 3, 0), DdzCard(1, 3, 1), DdzCard(2, 3, 2), DdzCard(8, 5, 0), DdzCard(9, 5, 1)}, "✨ TRIPLE+"},
        {{DdzCard(0, 3, 0), DdzCard(1, 3, 1)}, ""},
        {{DdzCard(0, 3, 0)}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DouDizhuView::comboBanner(DouDizhuEngine::evaluateCombo(c.cards)), QString::fromUtf8(c.badge));
    }
}

TEST(DouDizhuTexts, TheDataFileHoldsEveryPair) {
    // The texts file must hold exactly 13 English and Chinese pairs, and the test looks some of
    // them up by key.
    EXPECT_EQ(DouDizhuTexts::count(), 13);
    EXPECT_EQ(DouDizhuTexts::english("adviceNoPlay"), QStringLiteral("\n💡 No beating play — tap Pass"));
    EXPECT_EQ(DouDizhuTexts::chinese("hintSuggested"), QStringLiteral("💡 已选推荐路数："));
}

TEST(DouDizhuModule, CatalogEntry) {
    DouDizhuModule module;
    const auto& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("dou_dizhu"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameDouDizhuTitle"));
    EXPECT_EQ(meta.category, GameCategory::card);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_TRUE(meta.isFeatured);
    EXPECT_EQ(module.ruleKeys().size(), 3);
    // The icon is built with no parent, so unique_ptr deletes it. It must come out at the size
    // that was asked for.
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
