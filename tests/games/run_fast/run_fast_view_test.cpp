// The run fast view in a session: Hint / Play / Pass to the recorded end,
// the forced-beat buttons, the feedback texts in both languages and their
// timer, the restart and the catalog entry.
#include "games/common/game_view_harness.h"
#include "games/common/kit/card_rule_hint_banner.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/played_cards_3d_stack.h"
#include "games/common/kit/shedding_table.h"
#include "games/run_fast/run_fast_module.h"
#include "games/run_fast/ui/run_fast_texts.h"
#include "games/run_fast/ui/run_fast_view.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace tolvaren {
namespace {

// Fixture that opens the run fast view and drives it through its Hint, Play and Pass buttons.
class RunFastViewTest : public testing::GameViewHarness {
protected:
    // Starts a "run_fast_cards" session, optionally as a daily game with its seed, and shows a
    // view at the given size.
    RunFastView& openGame(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("run_fast_cards"), daily);
        return *show(new RunFastView(session.get(), nullptr, &ticker), size);
    }
    // Maps the widget's centre into view coordinates, which is where tap() expects its point.
    QPointF centreOf(QWidget* widget) const { return widget->mapTo(view(), QRectF(widget->rect()).center()); }
    void pressButton(CartoonPillButton* button) {
        // A hidden button fails the test instead of silently taking the tap; the two frames then
        // let the view respond.
        ASSERT_TRUE(button->isVisible());
        tap(centreOf(button));
        frames(2);
    }
    // A game whose deal gives the human the three of spades (he leads).
    RunFastView& openHumanLeads() {
        // Tries daily seeds 1 to 59 and keeps the first deal with no combo on the table, which is
        // a deal the human leads.
        for (int seed = 1; seed < 60; ++seed) {
            RunFastView& game = openGame(kDesktop, Daily{QStringLiteral("2026-12-16"), seed});
            if (!game.engine().lastCombo()) {
                return game;
            }
        }
        // If no seed fits, the test fails and a default game is returned so the caller still has a
        // view.
        ADD_FAILURE() << "no deal where the human leads";
        return openGame();
    }
    // Hint, then Play or Pass, until the end; the number of turns.
    int playToTheEnd(RunFastView& game) {
        int turns = 0;
        // Sixty turns bound a game that never reaches a result.
        while (result() == GameSessionStatus::playing && turns++ < 60) {
            EXPECT_EQ(game.engine().currentSeat(), 0);
            pressButton(game.table()->hintButton());
            // A non-empty selection after Hint means a play was found and selected, so Pass must
            // be hidden because the human is forced to beat.
            if (!game.selectedIds().empty()) {
                EXPECT_EQ(game.selectedIds(), game.hintIds());
                EXPECT_FALSE(game.feedbackIsError());
                EXPECT_FALSE(game.table()->passButton()->isVisible());  // forced to beat
                EXPECT_TRUE(game.playLooksLegal());
                EXPECT_TRUE(game.table()->playLooksLegal());
                pressButton(game.table()->playButton());
            } else {
                // When Hint finds nothing it leaves no feedback, and the human passes.
                EXPECT_FALSE(game.feedback());  // Hint without a play does nothing
                pressButton(game.table()->passButton());
            }
        }
        return turns;
    }
};

TEST_F(RunFastViewTest, TheTableShowsTwoComputerSeatsAndNoHumanSeat) {
    RunFastView& game = openGame();
    const qint64 seed = session->effectiveSeed();
    // The left seat shows seat 2's hand and the right seat shows seat 1's, as the card counts
    // below check.
    auto* left = game.table()->seat(0);
    auto* right = game.table()->seat(1);
    EXPECT_EQ(game.table()->seatCount(), 2);
    EXPECT_EQ(left->seat().name, currentTexts().hudAi() + QStringLiteral(" A"));
    EXPECT_EQ(right->seat().name, currentTexts().hudAi() + QStringLiteral(" B"));
    EXPECT_EQ(left->seat().roleLabel, QStringLiteral("AI"));
    // The face seeds are the effective seed plus 2 and plus 5, so seed 7 gives faces 9 and 12.
    EXPECT_EQ(left->seat().faceSeed, static_cast<int>(seed + 2));
    EXPECT_EQ(right->seat().faceSeed, static_cast<int>(seed + 5));
    EXPECT_EQ(left->seat().cardCount, static_cast<int>(game.engine().hands()[2].size()));
    EXPECT_EQ(right->seat().cardCount, static_cast<int>(game.engine().hands()[1].size()));
    EXPECT_FALSE(left->seat().isLandlord);
    EXPECT_FALSE(left->seat().isActive);  // the human is to act
    // Only two avatars are shown, because the human has no seat on the table.
    EXPECT_EQ(game.findChildren<CartoonPlayerAvatar*>().size(), 2);
    // The felt colours are compared with fixed ARGB values.
    EXPECT_EQ(game.table()->table()->feltColor(), QColor::fromRgba(0xFF2563EB));
    EXPECT_EQ(game.table()->table()->feltEdgeColor(), QColor::fromRgba(0xFF1E3A8A));
    EXPECT_EQ(game.table()->hand()->cards().size(), game.engine().hands()[0].size());
    EXPECT_EQ(game.table()->hintButton()->label(), QStringLiteral("💡 ") + currentTexts().gameHint());
    EXPECT_EQ(game.table()->playButton()->label(), QStringLiteral("▶ ") + currentTexts().hudPlayCards());
    EXPECT_EQ(game.table()->passButton()->label(), currentTexts().hudPassTurn());
}

TEST_F(RunFastViewTest, HintThenPlayOrPassEachTurnPlaysToTheRecordedEnd) {
    RunFastView& game = openGame();
    playToTheEnd(game);
    ASSERT_TRUE(game.engine().isOver());
    // Hint and Play stay, Pass goes.
    EXPECT_TRUE(game.table()->hintButton()->isVisible());
    EXPECT_TRUE(game.table()->playButton()->isVisible());
    EXPECT_FALSE(game.table()->passButton()->isVisible());
    // Waits for the single match row; its result follows the winner seat and its score the
    // engine's score.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("run_fast_cards").size() == 1; }));
    const auto row = matches("run_fast_cards")[0];
    EXPECT_EQ(row.result, game.engine().winnerSeat() == 0 ? "won" : "lost");
    EXPECT_EQ(row.score, game.engine().score());
    EXPECT_EQ(scores.back(), game.engine().score());

    // After the end Hint does nothing and Play explains with the pass advice.
    const auto selected = game.selectedIds();
    pressButton(game.table()->hintButton());
    EXPECT_FALSE(game.feedback());
    EXPECT_EQ(game.selectedIds(), selected);
    pressButton(game.table()->playButton());
    ASSERT_TRUE(game.feedback());
    // Play after the end answers with feedback ending in the pass advice and marks no hint.
    EXPECT_TRUE(game.feedback()->endsWith(QStringLiteral("\n💡 Tap Pass")));
    EXPECT_TRUE(game.hintIds().empty());
}

TEST_F(RunFastViewTest, SeveralDealsPlayToTheirEnds) {
    for (int day = 1; day <= 6; ++day) {
        // Six daily seeds, 101 to 106, each in a new session.
        RunFastView& game = openGame(kDesktop, Daily{QStringLiteral("2026-12-16"), 100 + day});
        playToTheEnd(game);
        EXPECT_TRUE(game.engine().isOver()) << day;
        // The session result follows the winner seat: won for seat 0, lost otherwise.
        EXPECT_EQ(result(), game.engine().winnerSeat() == 0 ? GameSessionStatus::won : GameSessionStatus::lost);
        // Each finished game is recorded before the next session starts.
        ASSERT_TRUE(testing::waitUntil(
            [&] { return matches("run_fast_cards").size() == static_cast<std::size_t>(day); }));
    }
}

TEST_F(RunFastViewTest, LeadingHidesPassAndPlayWithoutASelectionExplains) {
    RunFastView& game = openHumanLeads();
    // When leading, Pass is hidden and the table shows the prompt pill instead of a played stack.
    EXPECT_FALSE(game.table()->passButton()->isVisible());
    EXPECT_TRUE(game.table()->tablePill()->isVisible());
    EXPECT_FALSE(game.table()->playedStack()->isVisible());
    EXPECT_EQ(game.table()->tablePill()->text(), QStringLiteral("👆 Tap or drag cards to play"));
    EXPECT_FALSE(game.table()->playLooksLegal());
    // Play with nothing selected gives an error naming the hinted cards; those become hintIds
    // while the selection stays empty.
    pressButton(game.table()->playButton());
    ASSERT_TRUE(game.feedback());
    EXPECT_TRUE(game.feedbackIsError());
    const auto hint = game.engine().findHintForHuman();
    ASSERT_TRUE(hint);
    EXPECT_EQ(*game.feedback(),
              QStringLiteral("❌ Tap or drag cards to select\n💡 Try: ") + SheddingTable::cardsText(*hint));
    EXPECT_EQ(game.hintIds(), ddzIdsOf(*hint));
    EXPECT_TRUE(game.selectedIds().empty());
    EXPECT_TRUE(game.table()->banner()->isVisible());
    EXPECT_TRUE(game.table()->banner()->isError());

    // Two cards of different ranks: invalid, the selection stays.
    const auto& hand = game.engine().hands()[0];
    const std::set<int> mixed{hand.front().id, hand.back().id};
    // The front and back cards differ in rank, so the pair is no valid combo.
    ASSERT_NE(hand.front().rank, hand.back().rank);
    game.setSelection(mixed);
    EXPECT_FALSE(game.table()->playLooksLegal());
    pressButton(game.table()->playButton());
    EXPECT_TRUE(game.feedback()->startsWith(QStringLiteral("❌ Invalid card combo\n💡 Try: ")));
    // A refused play keeps the selection.
    EXPECT_EQ(game.selectedIds(), mixed);
}

TEST_F(RunFastViewTest, FacingABeatablePlayPassIsHiddenAndHintSelectsTheAnswer) {
    RunFastView& game = openGame();
    // Play until the human faces a play he can beat.
    for (int turns = 0; turns < 40 && result() == GameSessionStatus::playing; ++turns) {
        // Stops once the human faces a computer's play that he can beat; otherwise it hints, then
        // plays the hint or passes.
        if (game.engine().lastCombo() && game.engine().lastSeat() != 0 && game.engine().findHintForHuman()) {
            break;
        }
        pressButton(game.table()->hintButton());
        pressButton(game.selectedIds().empty() ? game.table()->passButton() : game.table()->playButton());
    }
    ASSERT_TRUE(game.engine().lastCombo());
    EXPECT_TRUE(game.table()->playedStack()->isVisible());
    // The played stack carries an empty label.
    EXPECT_EQ(game.table()->playedStack()->label(), QString());
    EXPECT_FALSE(game.table()->passButton()->isVisible());
    pressButton(game.table()->hintButton());
    // Hint selects the engine's hint both in the view and in the hand widget.
    EXPECT_EQ(game.selectedIds(), ddzIdsOf(*game.engine().findHintForHuman()));
    EXPECT_TRUE(game.feedback()->startsWith(QStringLiteral("💡 Try: ")));
    EXPECT_TRUE(game.table()->hand()->selectedIds() == game.selectedIds());
}

TEST_F(RunFastViewTest, TheBannerGoesFourSecondsAfterTheLastFeedback) {
    // A deal the human leads: facing a play he cannot beat, the hint would
    // pass for him and the computers' turns could clear the banner early.
    RunFastView& game = openHumanLeads();
    pressButton(game.table()->hintButton());
    ASSERT_TRUE(game.feedback());
    const auto selected = game.selectedIds();
    // After 3 s a second Hint restarts the timer, so at 6 s in total the banner stays up, only 3 s
    // after the last feedback. At 4.1 s after it, the feedback, banner and hint marks are gone,
    // while the selection stays.
    timerInterval(std::chrono::milliseconds(3000));
    pressButton(game.table()->hintButton());  // a second feedback
    timerInterval(std::chrono::milliseconds(3000));
    EXPECT_TRUE(game.feedback());
    EXPECT_TRUE(game.table()->banner()->isVisible());
    timerInterval(std::chrono::milliseconds(1100));
    EXPECT_FALSE(game.feedback());
    EXPECT_FALSE(game.table()->banner()->isVisible());
    EXPECT_TRUE(game.hintIds().empty());
    EXPECT_EQ(game.selectedIds(), selected);
}

TEST_F(RunFastViewTest, ChineseErrorTexts) {
    // Chinese is chosen before the game opens; the same three feedbacks are then checked by their
    // prefixes.
    useChinese();
    RunFastView& game = openHumanLeads();
    EXPECT_EQ(game.table()->tablePill()->text(), QStringLiteral("👆 点选或横向拖拉多选出牌"));
    pressButton(game.table()->playButton());
    ASSERT_TRUE(game.feedback());
    EXPECT_TRUE(game.feedback()->startsWith(QStringLiteral("❌ 请先点选或横向拖拉选牌\n💡 推荐路数：")));
    const auto& hand = game.engine().hands()[0];
    game.setSelection({hand.front().id, hand.back().id});
    pressButton(game.table()->playButton());
    EXPECT_TRUE(game.feedback()->startsWith(QStringLiteral("❌ 牌型不合法（单张/对子/三带/顺子/连对/炸弹）\n💡 推荐路数：")));
    pressButton(game.table()->hintButton());
    EXPECT_TRUE(game.feedback()->startsWith(QStringLiteral("💡 推荐路数：")));
}

TEST_F(RunFastViewTest, RestartDealsAgainInPlaceOnlyAfterProgress) {
    RunFastView& game = openHumanLeads();
    const std::set<int> dealt = ddzIdsOf(game.engine().hands()[0]);
    session->restart();  // the human still holds 16 cards: nothing happens
    EXPECT_EQ(ddzIdsOf(game.engine().hands()[0]), dealt);
    pressButton(game.table()->hintButton());
    pressButton(game.table()->playButton());
    // After the hinted play the human holds fewer than 16 cards, which is the progress a restart
    // needs.
    ASSERT_LT(game.engine().hands()[0].size(), 16u);
    pressButton(game.table()->playButton());  // an error feedback with hint marks
    ASSERT_TRUE(game.feedback());
    // A selection is added next to the error feedback so the restart has both to clear.
    game.setSelection({game.engine().hands()[0].front().id});
    session->restart();
    // The restart deals a fresh 16-card hand in the same view and clears the feedback, banner,
    // hint marks and selection.
    EXPECT_EQ(game.engine().hands()[0].size(), 16u);
    EXPECT_NE(ddzIdsOf(game.engine().hands()[0]), dealt);
    EXPECT_FALSE(game.feedback());
    EXPECT_FALSE(game.table()->banner()->isVisible());
    EXPECT_TRUE(game.hintIds().empty());
    EXPECT_TRUE(game.selectedIds().empty());
    EXPECT_EQ(game.table()->hand()->cards().size(), 16u);
    // A change without a new nonce deals nothing.
    const std::set<int> now = ddzIdsOf(game.engine().hands()[0]);
    // A score update, a pause and a resume all keep the current deal.
    session->updateScore(0);
    session->pause();
    session->resume();
    EXPECT_EQ(ddzIdsOf(game.engine().hands()[0]), now);
}

TEST_F(RunFastViewTest, TheDataFileHoldsEveryPair) {
    // The texts file holds seven pairs, each with an English and a Chinese text.
    EXPECT_EQ(runFastTexts().count(), 7);
    EXPECT_EQ(runFastTexts().english("adviceNoPlay"), QStringLiteral("\n💡 Tap Pass"));
    EXPECT_EQ(runFastTexts().chinese("reasonCannotBeat"), QStringLiteral("管不上上家牌型，请出更大的同类牌或炸弹"));
}

// Checks the catalog fields, and that a 44 icon request builds a 44 by 44 widget.
TEST(RunFastModule, CatalogEntry) {
    RunFastModule module;
    const auto& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("run_fast_cards"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameRunFastTitle"));
    EXPECT_EQ(meta.descriptionKey, QStringLiteral("gameRunFastDesc"));
    EXPECT_EQ(meta.category, GameCategory::card);
    EXPECT_EQ(meta.engineTier, GameEngineTier::plainCanvas);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_FALSE(meta.resumable);
    EXPECT_TRUE(meta.isFeatured);
    EXPECT_EQ(meta.tags, (QStringList{QStringLiteral("run fast"), QStringLiteral("跑得快"), QStringLiteral("card"),
                                      QStringLiteral("shedding")}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{QStringLiteral("gameRunFastRule1"), QStringLiteral("gameRunFastRule2"),
                                              QStringLiteral("gameRunFastRule3")}));
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
