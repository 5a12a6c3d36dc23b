/*
 * Drives a match-3 view through the game view harness: each test opens the view on the same seeded
 * daily session, then feeds it taps, swipes and hint clicks and checks the engine, the selection,
 * the played sound effects and the session. The harness supplies tap, drag, effects, result,
 * matches and the fake timers. The view exposes its engine and its hint cells, so a test can read
 * which swap the hint proposes and play it. At the start the view shows 25 moves left and a target
 * of 1800, and several tests use 25 moves left as proof that no move was spent.
 */
#include "core/session/game_session_controller.h"
#include "games/common/game_view_harness.h"
#include "games/match_3/match_3_module.h"
#include "games/match_3/ui/match_3_board.h"
#include "games/match_3/ui/match_3_view.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

const std::string kGameId = "match_3";

class Match3ViewTest : public testing::GameViewHarness {
protected:
    // Every test opens the same daily seed, so the board, the hint and the refused swap found
    // below are the same on each run. The default size is the desktop one.
    Match3View* openView(QSize size = kDesktop) {
        return static_cast<Match3View*>(open(module, size, Daily{"2026-12-16", 20261216}));
    }

    // A drag from the cell's centre along `by`, sampled each frame, at
    // `speed` px/s.
    void dragAt(Match3View* view, Match3Cell cell, QPointF unit, double speed) {
        const QPointF from = view->cellCentre(cell.row, cell.column);
        // The drag runs over eight frames of 0.016 s each. At 70 px/s it covers 8.96 px, at 90
        // px/s 11.52 px and at 200 px/s 25.6 px, so the swipe test places the swap threshold
        // between the first two.
        const double distance = speed * 0.016 * 8;
        drag(from, from + unit * distance, 8);
    }

    void clickHint(Match3View* view) {
        view->hintButton()->click();
    }

    // The module handed to open; as a member it lives as long as the view opened from it.
    Match3Module module;
};

TEST_F(Match3ViewTest, AGamePlayedByHintTapsIsRecorded) {
    Match3View* view = openView();
    // Seven seconds of fake time pass before the first move.
    timers->advanceSeconds(7);
    int swaps = 0;
    // The 100-swap cap keeps the loop finite if the game never leaves the playing state; the
    // assertion after the loop then fails instead of hanging.
    while (result() == GameSessionStatus::playing && swaps < 100) {
        clickHint(view);
        ASSERT_EQ(view->hintCells().size(), 2u);
        const Match3Cell a = view->hintCells()[0];
        const Match3Cell b = view->hintCells()[1];
        // The first tap selects the hint's first cell and the second tap, on its partner, plays
        // the swap. That spends one move and clears both the selection and the hint.
        tap(view->cellCentre(a.row, a.column));
        ASSERT_EQ(view->selected(), a);
        const int moves = view->engine().movesLeft();
        tap(view->cellCentre(b.row, b.column));
        EXPECT_EQ(view->engine().movesLeft(), moves - 1);
        EXPECT_FALSE(view->selected());
        EXPECT_TRUE(view->hintCells().empty());
        // The session's score must follow the engine after every swap, not only at the end.
        EXPECT_EQ(session->score(), view->engine().score());
        ++swaps;
    }
    ASSERT_NE(result(), GameSessionStatus::playing);
    EXPECT_EQ(result(), view->engine().isWon() ? GameSessionStatus::won : GameSessionStatus::lost);
    // The first recorded sound is the selecting tap, and at least one swap during the game must
    // have sounded a merge.
    EXPECT_EQ(effects().front(), "tap");
    EXPECT_NE(std::find(effects().begin(), effects().end(), "merge"), effects().end());

    // Polls because the match row may appear only after the result. Exactly one row must be
    // written for the game, and it must carry the engine's score and outcome.
    ASSERT_TRUE(testing::waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, view->engine().score());
    EXPECT_EQ(rows[0].result, view->engine().isWon() ? "won" : "lost");

    // After the end taps change nothing; the hint button still answers.
    const auto board = view->engine().board();
    tap(view->cellCentre(0, 0));
    EXPECT_FALSE(view->selected());
    EXPECT_EQ(view->engine().board(), board);
    EXPECT_TRUE(view->hintButton()->isEnabled());
}

TEST_F(Match3ViewTest, TapsSelectDeselectMoveAndRefuse) {
    Match3View* view = openView();
    tap(view->cellCentre(2, 2));
    EXPECT_EQ(view->selected(), (Match3Cell{2, 2}));
    // A second tap on the selected cell clears the selection without a sound, so only one "tap" is
    // recorded.
    tap(view->cellCentre(2, 2));
    EXPECT_FALSE(view->selected());
    EXPECT_EQ(effects(), std::vector<std::string>{"tap"});

    laterForSounds();
    tap(view->cellCentre(2, 2));
    laterForSounds();
    tap(view->cellCentre(5, 5));  // not a neighbour: the selection moves
    EXPECT_EQ(view->selected(), (Match3Cell{5, 5}));
    // Three sounds so far: the first select, the reselect of (2, 2) and the move to (5, 5). The
    // deselect made none.
    EXPECT_EQ(effects().size(), 3u);

    // A neighbour that forms no line: error, no move spent, hint kept.
    clickHint(view);
    const auto hint = view->hintCells();
    ASSERT_EQ(hint.size(), 2u);
    const auto board = view->engine().board();
    std::optional<Match3Cell> refused;
    // Scans horizontal neighbour pairs in row-major order and takes the first pair whose swap the
    // engine rejects. Each try swaps on a copy, so the view's engine is untouched; column + 1 < 8
    // keeps both cells on the 8-column board.
    for (int row = 0; row < 8 && !refused; ++row) {
        for (int column = 0; column + 1 < 8 && !refused; ++column) {
            Match3Engine copy = view->engine();
            if (!copy.swap(row, column, row, column + 1).valid) {
                refused = Match3Cell{row, column};
            }
        }
    }
    ASSERT_TRUE(refused);
    laterForSounds();
    tap(view->cellCentre(refused->row, refused->column));
    laterForSounds();
    tap(view->cellCentre(refused->row, refused->column + 1));
    // Tapping the first cell selects it, and tapping its right neighbour tries the swap. The
    // engine rejects it with an error and the selection is dropped.
    EXPECT_EQ(effects().back(), "error");
    EXPECT_FALSE(view->selected());
    // The hint shown before the refused swap is kept, and 25 moves left means none was spent.
    EXPECT_EQ(view->hintCells(), hint);
    EXPECT_EQ(view->engine().board(), board);
    EXPECT_EQ(view->engine().movesLeft(), 25);
    // Off the board a tap does nothing.
    const auto count = effects().size();
    laterForSounds();
    tap(QPointF(3, 3));
    EXPECT_EQ(effects().size(), count);
    EXPECT_FALSE(view->selected());
}

TEST_F(Match3ViewTest, SwipesSwapAtTheirOwnSpeed) {
    Match3View* view = openView();
    clickHint(view);
    const Match3Cell a = view->hintCells()[0];
    const Match3Cell b = view->hintCells()[1];
    // The hint pair lies either side by side or one above the other; the drag runs from the first
    // cell toward the second.
    const QPointF unit = b.column > a.column ? QPointF(1, 0) : QPointF(0, 1);

    // At 70 px/s the drag falls short of a swap and leaves no selection behind.
    dragAt(view, a, unit, 70);
    EXPECT_EQ(view->engine().movesLeft(), 25);
    EXPECT_FALSE(view->selected());

    laterForSounds();
    // At 90 px/s the same drag plays the hinted swap: one move is spent, a merge sounds and the
    // hint is cleared.
    dragAt(view, a, unit, 90);
    EXPECT_EQ(view->engine().movesLeft(), 24);
    EXPECT_EQ(effects().back(), "merge");
    EXPECT_TRUE(view->hintCells().empty());
}

TEST_F(Match3ViewTest, ASwipeOffTheEdgeDoesNothing) {
    Match3View* view = openView();
    const auto board = view->engine().board();
    const auto count = effects().size();
    // Each drag starts on an edge cell and points outward, in turn up, down, left and right, fast
    // enough to swap on the board. None of them spends a move or makes a sound.
    dragAt(view, {0, 3}, {0, -1}, 200);
    dragAt(view, {7, 3}, {0, 1}, 200);
    dragAt(view, {3, 0}, {-1, 0}, 200);
    dragAt(view, {3, 7}, {1, 0}, 200);
    EXPECT_EQ(view->engine().board(), board);
    EXPECT_EQ(view->engine().movesLeft(), 25);
    EXPECT_EQ(effects().size(), count);
}

TEST_F(Match3ViewTest, InputWhilePausedDoesNothing) {
    Match3View* view = openView();
    clickHint(view);
    const Match3Cell a = view->hintCells()[0];
    const Match3Cell b = view->hintCells()[1];
    // While paused, taps and a fast drag on the hinted pair neither select, spend a move nor make
    // a sound. After resume the same two taps play the swap.
    session->pause();
    const auto count = effects().size();
    tap(view->cellCentre(a.row, a.column));
    tap(view->cellCentre(b.row, b.column));
    dragAt(view, a, b.column > a.column ? QPointF(1, 0) : QPointF(0, 1), 200);
    EXPECT_FALSE(view->selected());
    EXPECT_EQ(view->engine().movesLeft(), 25);
    EXPECT_EQ(effects().size(), count);
    session->resume();
    tap(view->cellCentre(a.row, a.column));
    tap(view->cellCentre(b.row, b.column));
    EXPECT_EQ(view->engine().movesLeft(), 24);
}

TEST_F(Match3ViewTest, DailySessionsDealTheSeededBoard) {
    Match3View* view = openView();
    // A fresh engine at normal difficulty with the daily seed deals the same board as the view.
    EXPECT_EQ(view->engine().board(), Match3Engine(GameDifficulty::normal, 20261216).board());
    EXPECT_EQ(view->movesChip()->text(), currentTexts().gameMovesLeft() + QStringLiteral(": 25"));
    EXPECT_EQ(view->targetChip()->text(), currentTexts().gameTarget() + QStringLiteral(": 1800"));
}

TEST_F(Match3ViewTest, Pictures) {
    // Each size opens its own view, shows a hint and selects (4, 4). Twenty frames are stepped,
    // then one PNG is saved per theme.
    for (const auto& [size, tag] : {std::pair{kDesktop, "1280x800"}, std::pair{kPhone, "390x844"}}) {
        Match3View* view = openView(size);
        clickHint(view);
        tap(view->cellCentre(4, 4));
        frames(20);
        for (const auto& [theme, name] : {std::pair{AppTheme::light(), "light"}, std::pair{AppTheme::dark(), "dark"}}) {
            ASSERT_TRUE(savePng(QStringLiteral("match_3"),
                                QStringLiteral("match_3_%1_%2.png").arg(QLatin1String(tag), QLatin1String(name)), theme));
        }
    }
}

}  // namespace
}  // namespace tolvaren
