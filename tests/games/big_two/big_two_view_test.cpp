// The big two view, built by its module: Hint / Play / Pass to the recorded
// end, the seats and the clear-table pill, the feedback texts in both
// languages (they stay until replaced), play after the end, the restart and
// the catalog entry.
#include "games/big_two/big_two_module.h"
#include "games/big_two/logic/big_two_engine.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/card_rule_hint_banner.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/played_cards_3d_stack.h"
#include "games/common/kit/shedding_table.h"
#include "games/common/rules/card_text_pairs.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>

// Registers the compiled big_two_texts resource so that the ":/games/big_two_texts.tsv" path
// resolves. Qt's Q_INIT_RESOURCE must be called outside any namespace.
static void registerBigTwoTexts() { Q_INIT_RESOURCE(big_two_texts); }

namespace tolvaren {
namespace {

// Fixture that opens the big two view and reads its hand, selection, hints and banner through the
// SheddingTable it finds. Every helper after openGame relies on `table` being set.
class BigTwoViewTest : public testing::GameViewHarness {
protected:
    // Opens the view with a daily seed and keeps the SheddingTable found among the view's children
    // in `table`.
    SheddingTable& openGame(std::int64_t seed, QSize size = kDesktop) {
        start(QStringLiteral("big_two"), Daily{QStringLiteral("2026-12-16"), seed});
        QWidget* game = show(buildBigTwoView(session.get(), nullptr, &ticker), size);
        table = game->findChild<SheddingTable*>();
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // A deal where the human holds the three of diamonds (he leads).
    SheddingTable& openHumanLeads(bool withTwoOfSpades = false) {
        // Probes seeds 1 to 399 with the engine directly. The human leads when the table is empty
        // and no card has left the hand yet. With `withTwoOfSpades`, the strongest card, at the
        // front of the sorted hand, must be rank 15 of suit 0. The view is then expected to deal
        // as BigTwoEngine does for that seed.
        for (std::int64_t seed = 1; seed < 400; ++seed) {
            BigTwoEngine probe(seed);
            const auto& hand = probe.hands()[0];
            const bool hasTwo = hand.front().rank == 15 && hand.front().suit == 0;
            if (probe.lastPlay().empty() && hand.size() == 13u && (!withTwoOfSpades || hasTwo)) {
                return openGame(seed);
            }
        }
        // Records the failure but still opens a game, so the caller gets a table to work with.
        ADD_FAILURE() << "no such deal";
        return openGame(1);
    }
    QPointF centreOf(QWidget* widget) const { return widget->mapTo(view(), QRectF(widget->rect()).center()); }
    void pressButton(CartoonPillButton* button) {
        ASSERT_TRUE(button->isVisible());
        tap(centreOf(button));
        frames(2);
    }
    QPointF cardPoint(int index) const {
        // Aims at the card's visible strip in the overlapping hand: the card's left edge plus half
        // the step, 20 pixels above the bottom of the box. The point is then mapped into view
        // coordinates.
        const auto layout = table->hand()->layout();
        return table->hand()->mapTo(view(), QPointF(layout.left(index) + layout.step / 2, layout.boxHeight - 20));
    }
    const std::vector<DdzCard>& hand() const { return table->hand()->cards(); }
    const std::set<int>& selected() const { return table->hand()->selectedIds(); }
    const std::set<int>& hinted() const { return table->hand()->hintIds(); }
    bool bannerShown() const { return table->banner()->isVisible(); }
    QString bannerText() const { return table->banner()->message(); }
    // Hint, then Play or Pass, until the end.
    void playToTheEnd() {
        int turns = 0;
        // Hint selects the suggested cards. When the selection is not empty it must equal the
        // hint, show no error and look legal before Play is pressed; an empty selection means
        // Pass. The game is capped at 80 turns.
        while (result() == GameSessionStatus::playing && turns++ < 80) {
            pressButton(table->hintButton());
            if (!selected().empty()) {
                EXPECT_EQ(selected(), hinted());
                EXPECT_FALSE(table->banner()->isError());
                EXPECT_TRUE(table->playLooksLegal());
                pressButton(table->playButton());
            } else {
                pressButton(table->passButton());
            }
        }
    }

    BigTwoModule module;
    SheddingTable* table = nullptr;
};

TEST_F(BigTwoViewTest, ThreeComputerSeatsTheTealFeltAndTheHandByPower) {
    SheddingTable& t = openHumanLeads();
    const qint64 seed = session->effectiveSeed();
    ASSERT_EQ(t.seatCount(), 3);
    for (int seat = 1; seat <= 3; ++seat) {
        // Computer seats 1 to 3 sit at indices 0 to 2. Each face seed is the session seed plus 3
        // times the seat number.
        const auto& look = t.seat(seat - 1)->seat();
        EXPECT_EQ(look.name, currentTexts().hudAi() + QStringLiteral(" %1").arg(seat));
        EXPECT_EQ(look.roleLabel, QStringLiteral("AI"));
        EXPECT_EQ(look.cardCount, 13);
        EXPECT_EQ(look.faceSeed, static_cast<int>(seed + 3 * seat));
        EXPECT_FALSE(look.isLandlord);
        EXPECT_FALSE(look.isActive);
    }
    EXPECT_EQ(view()->findChildren<CartoonPlayerAvatar*>().size(), 3);
    EXPECT_EQ(t.table()->feltColor(), QColor::fromRgba(0xFF0F766E));
    EXPECT_EQ(t.table()->feltEdgeColor(), QColor::fromRgba(0xFF134E4A));
    ASSERT_EQ(hand().size(), 13u);
    // The hand is shown in the engine's order of strictly falling power.
    for (std::size_t i = 1; i < hand().size(); ++i) {
        EXPECT_GT(BigTwoEngine::cardPower(hand()[i - 1]), BigTwoEngine::cardPower(hand()[i]));
    }
    // The human leads: the pill names the two of spades, and Pass is hidden.
    EXPECT_TRUE(t.tablePill()->isVisible());
    EXPECT_FALSE(t.playedStack()->isVisible());
    // While leading, the played stack is hidden and the pill names the highest card. Pass is
    // hidden, because the leader may not pass.
    EXPECT_EQ(t.tablePill()->text(), QStringLiteral("👆 Tap or drag cards (2♠ highest)"));
    EXPECT_FALSE(t.passButton()->isVisible());
    EXPECT_TRUE(t.hintButton()->isVisible());
    EXPECT_TRUE(t.playButton()->isVisible());
    EXPECT_EQ(t.hintButton()->label(), QStringLiteral("💡 ") + currentTexts().gameHint());
    EXPECT_EQ(t.playButton()->label(), QStringLiteral("▶ ") + currentTexts().hudPlayCards());
}

TEST_F(BigTwoViewTest, TheModuleBuildsTheTable) {
    start(QStringLiteral("big_two"));
    auto* built = open(module)->findChild<SheddingTable*>();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->table()->feltColor(), QColor::fromRgba(0xFF0F766E));
    EXPECT_EQ(built->hand()->cards().size(), 13u);
}

TEST_F(BigTwoViewTest, HintThenPlayOrPassEachTurnPlaysToTheRecordedEnd) {
    std::size_t games = 0;
    for (std::int64_t seed : {11, 12, 13}) {
        openGame(seed);
        ++games;
        playToTheEnd();
        ASSERT_NE(result(), GameSessionStatus::playing) << seed;
        // The human won exactly when the hand is empty. The expected score is 35 per card played,
        // plus 450 for the win.
        const bool won = hand().empty();
        EXPECT_EQ(result(), won ? GameSessionStatus::won : GameSessionStatus::lost);
        const int expected = 35 * (13 - static_cast<int>(hand().size())) + (won ? 450 : 0);
        EXPECT_EQ(session->score(), expected) << seed;
        EXPECT_FALSE(table->passButton()->isVisible());
        EXPECT_TRUE(table->hintButton()->isVisible());
        EXPECT_TRUE(table->playButton()->isVisible());
        // Every game is recorded (the deals share one database).
        ASSERT_TRUE(testing::waitUntil([&] { return matches("big_two").size() == games; }));
        // Rows from earlier deals stay in the database, so the row is searched for by result and
        // score.
        const auto rows = matches("big_two");
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
            return row.result == (won ? "won" : "lost") && row.score == expected;
        })) << seed;
    }
}

TEST_F(BigTwoViewTest, AfterTheEndHintStillSuggestsAndPlayOnlyExplains) {
    // A deal the computers win, leaving the human cards to hint with.
    std::size_t games = 0;
    // Tries seeds until one ends in a loss where findPlay still finds an answer to the last played
    // cards in the human's remaining hand. The test checks that deal and returns.
    for (std::int64_t seed = 20; seed < 40; ++seed) {
        openGame(seed);
        playToTheEnd();
        // The session records each finished game before the next one starts.
        ++games;
        ASSERT_TRUE(testing::waitUntil([&] { return matches("big_two").size() == games; }));
        if (result() != GameSessionStatus::lost) {
            continue;
        }
        const auto table0 = table->playedStack()->cards();
        const auto expected = BigTwoEngine::findPlay(hand(), table0);
        if (!expected) {
            continue;
        }
        const std::size_t held = hand().size();
        pressButton(table->hintButton());
        EXPECT_EQ(selected(), ddzIdsOf(*expected));
        // After the end, Hint still selects the suggested cards, but Play is not shown as legal.
        EXPECT_FALSE(table->playLooksLegal());
        pressButton(table->playButton());
        EXPECT_TRUE(table->banner()->isError());
        EXPECT_EQ(bannerText(),
                  QStringLiteral("❌ Invalid play!\n💡 Try: ") + SheddingTable::cardsText(*expected));
        // The refused Play only shows the error and the suggestion; the hand keeps every card.
        EXPECT_EQ(hand().size(), held);
        return;
    }
    FAIL() << "no lost deal with a hint left";
}

TEST_F(BigTwoViewTest, FourCardsKeepPlayOrangeAndTheErrorStaysUntilReplaced) {
    openHumanLeads();
    // Dragging across cards 0 to 3 selects four cards. Four cards never make a set, so Play stays
    // not legal.
    drag(cardPoint(0), cardPoint(3), 12);
    ASSERT_EQ(selected().size(), 4u);
    EXPECT_FALSE(table->playLooksLegal());
    pressButton(table->playButton());
    ASSERT_TRUE(bannerShown());
    EXPECT_TRUE(table->banner()->isError());
    // On a clear table the suggestion is findPlay against an empty table. Its cards are also
    // marked as hints, while the four-card selection stays.
    const auto hint = BigTwoEngine::findPlay(hand(), {});
    ASSERT_TRUE(hint);
    EXPECT_EQ(bannerText(), QStringLiteral("❌ Invalid play!\n💡 Try: ") + SheddingTable::cardsText(*hint));
    EXPECT_EQ(hinted(), ddzIdsOf(*hint));
    EXPECT_EQ(selected().size(), 4u);  // the selection stays
    // No timer: it is still there much later.
    timerInterval(std::chrono::milliseconds(20000));
    frames(3);
    EXPECT_TRUE(bannerShown());
    // A hint replaces it, in the hint look.
    pressButton(table->hintButton());
    EXPECT_FALSE(table->banner()->isError());
    EXPECT_EQ(bannerText(), QStringLiteral("💡 Try: ") + SheddingTable::cardsText(*hint));
    // The hint replaces the selection with the suggested cards, which makes Play legal.
    EXPECT_EQ(selected(), ddzIdsOf(*hint));
    EXPECT_TRUE(table->playLooksLegal());
    // A play clears it.
    pressButton(table->playButton());
    EXPECT_FALSE(bannerShown());
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(hand().size(), 12u);
}

TEST_F(BigTwoViewTest, TheTwoOfSpadesIsPassedThreeTimesAndTheTableClears) {
    openHumanLeads(/*withTwoOfSpades=*/true);
    ASSERT_EQ(hand().front().rank, 15);
    // The front card is the two of spades, the strongest single, so no computer can beat it.
    tap(cardPoint(0));
    EXPECT_EQ(selected(), (std::set<int>{hand().front().id}));
    EXPECT_TRUE(table->playLooksLegal());
    pressButton(table->playButton());
    EXPECT_EQ(hand().size(), 12u);
    // After three passes the table is clear again. The human leads, so the pill is back and Pass
    // is hidden. The computers still hold 13 cards each, and the one card played scores 35.
    EXPECT_FALSE(table->playedStack()->isVisible());
    EXPECT_TRUE(table->tablePill()->isVisible());
    EXPECT_FALSE(table->passButton()->isVisible());
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(table->seat(seat)->seat().cardCount, 13);
    }
    EXPECT_EQ(session->score(), 35);
}

TEST_F(BigTwoViewTest, ChineseTexts) {
    useChinese();
    openHumanLeads();
    // The clear-table pill uses the Chinese text once the language is Chinese.
    EXPECT_EQ(table->tablePill()->text(), QStringLiteral("👆 点选或横向拖拉出牌（2♠ 最大）"));
    // Playing with nothing selected while leading shows the Chinese error followed by the
    // suggestion.
    pressButton(table->playButton());
    EXPECT_TRUE(bannerText().startsWith(QStringLiteral("❌ 牌型不合规则或管不上！\n💡 推荐路数：")));
    pressButton(table->hintButton());
    EXPECT_TRUE(bannerText().startsWith(QStringLiteral("💡 推荐路数：")));
}

TEST_F(BigTwoViewTest, RestartDealsAgainInPlaceOnlyAfterProgress) {
    openHumanLeads();
    const std::set<int> dealt = ddzIdsOf(hand());
    // A restart before any progress keeps the same deal.
    session->restart();
    EXPECT_EQ(ddzIdsOf(hand()), dealt);  // no progress yet
    pressButton(table->hintButton());
    pressButton(table->playButton());
    ASSERT_EQ(hand().size(), 12u);
    // A hint after the play shows a banner, so the reset below must clear it.
    pressButton(table->hintButton());
    ASSERT_TRUE(bannerShown());
    session->restart();
    // After progress, the restart deals a new hand of 13 cards and clears the banner, the
    // selection and the hints.
    EXPECT_EQ(hand().size(), 13u);
    EXPECT_NE(ddzIdsOf(hand()), dealt);
    EXPECT_FALSE(bannerShown());
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(hinted().empty());
}

TEST(BigTwoTexts, TheDataFileHoldsEveryPair) {
    registerBigTwoTexts();
    const CardTextPairs pairs(QStringLiteral(":/games/big_two_texts.tsv"));
    // The data file holds 4 pairs of English and Chinese texts; one key is checked in both
    // languages.
    EXPECT_EQ(pairs.count(), 4);
    EXPECT_EQ(pairs.english("noBeatingPlay"), QStringLiteral("❌ No beating play — tap Pass"));
    EXPECT_EQ(pairs.chinese("noBeatingPlay"), QStringLiteral("❌ 当前无可管牌型，请点「不出」"));
}

TEST(BigTwoModule, CatalogEntry) {
    BigTwoModule module;
    const auto& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("big_two"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameBigTwoTitle"));
    EXPECT_EQ(meta.descriptionKey, QStringLiteral("gameBigTwoDesc"));
    EXPECT_EQ(meta.category, GameCategory::card);
    EXPECT_EQ(meta.engineTier, GameEngineTier::plainCanvas);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_FALSE(meta.resumable);
    EXPECT_TRUE(meta.isFeatured);
    EXPECT_EQ(meta.tags, (QStringList{QStringLiteral("big two"), QStringLiteral("锄大地"), QStringLiteral("大老二"),
                                      QStringLiteral("cards")}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{QStringLiteral("gameBigTwoRule1"), QStringLiteral("gameBigTwoRule2"),
                                              QStringLiteral("gameBigTwoRule3")}));
    // The icon is built without a parent, so the unique_ptr owns and frees it.
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
