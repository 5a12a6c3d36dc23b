// The maze path, lights toggle and logic grid views played like a person:
// the maze walked by keys (repeats ignored) and by the pad, lights out
// solved by clicks, latin grids finished with the number pad and binary
// grids with hints; each checks the scores the session saw, the result and
// the recorded match, and that refused input reports nothing.
#include "puzzle_families_fixture.h"

#include "games/common/game_view_harness.h"
#include "games/families/family_hud.h"
#include "shared/widgets/cartoon_dpad3d.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"
#include "shared/widgets/dpad_key3d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

namespace tolvaren {
namespace {

using testing::lightsOutPresses;
using testing::lightsRecord;
using testing::logicRecord;
using testing::mazeRecord;
using testing::mazeWalk;
using testing::waitUntil;

const QString kGameId = QStringLiteral("puzzle_family_view");

class PuzzleFamiliesViewTest : public testing::GameViewHarness {
protected:
    // The scores the session went through (repeated notifications folded):
    // one per accepted input, each `per` above the last, the last with the bonus.
    void expectScores(int inputs, int per, int bonus) {
        std::vector<qint64> distinct;
        for (qint64 score : scores) {
            if (distinct.empty() || distinct.back() != score) {
                distinct.push_back(score);
            }
        }
        std::vector<qint64> expected;
        for (int i = 1; i <= inputs; ++i) {
            expected.push_back(i * per + (i == inputs ? bonus : 0));
        }
        EXPECT_EQ(distinct, expected);
    }

    void expectWonMatch(int score) {
        EXPECT_EQ(result(), GameSessionStatus::won);
        ASSERT_TRUE(waitUntil([&] { return !matches(kGameId.toStdString()).empty(); }));
        const auto rows = matches(kGameId.toStdString());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().result, "won");
        EXPECT_EQ(rows.front().score, score);
    }

    static QPointF centreOf(QWidget* widget, QWidget* in) { return widget->mapTo(in, QRectF(widget->rect()).center()); }
};

TEST_F(PuzzleFamiliesViewTest, TheMazeIsWalkedToTheGoalByKeysAndRepeatsDoNothing) {
    start(kGameId);
    auto* view = show(new MazePathView(session.get(), mazeRecord(9)));
    // Into the outer wall: refused, nothing reported.
    key(Qt::Key_Up);
    key(Qt::Key_A);
    EXPECT_TRUE(scores.empty());
    const auto walk = mazeWalk(view->engine());
    ASSERT_FALSE(walk.empty());
    for (const auto& [dr, dc] : walk) {
        const Qt::Key arrow = dr < 0 ? Qt::Key_Up : dr > 0 ? Qt::Key_Down : dc < 0 ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key letter = dr < 0 ? Qt::Key_W : dr > 0 ? Qt::Key_S : dc < 0 ? Qt::Key_A : Qt::Key_D;
        const int before = view->engine().moves();
        key(arrow, /*autoRepeat=*/true);
        EXPECT_EQ(view->engine().moves(), before);
        key(before % 2 == 0 ? arrow : letter);
        ASSERT_EQ(view->engine().moves(), before + 1);
    }
    const int k = static_cast<int>(walk.size());
    EXPECT_EQ(view->movesText(), QStringLiteral("Moves: ") + QString::number(k));
    expectScores(k, 10, 400);
    expectWonMatch(10 * k + 400);
    key(Qt::Key_Left);  // after the win
    EXPECT_EQ(view->engine().moves(), k);
}

TEST_F(PuzzleFamiliesViewTest, TheMazeIsWalkedToTheGoalByThePad) {
    start(kGameId);
    auto* view = show(new MazePathView(session.get(), mazeRecord(7, false, 3), nullptr, &ticker), kPhone);
    const auto walk = mazeWalk(view->engine());
    CartoonDPad3D* pad = view->pad();
    for (const auto& [dr, dc] : walk) {
        QWidget* key = dr < 0   ? static_cast<QWidget*>(pad->upKey())
                       : dr > 0 ? static_cast<QWidget*>(pad->downKey())
                       : dc < 0 ? static_cast<QWidget*>(pad->leftKey())
                                : static_cast<QWidget*>(pad->rightKey());
        const int before = view->engine().moves();
        tap(centreOf(key, view));
        frames(6);
        ASSERT_EQ(view->engine().moves(), before + 1);
        // The fog follows the player: its cell is shown, a cell 4 away is not.
        EXPECT_FALSE(view->isFogged(view->engine().playerR(), view->engine().playerC()));
    }
    const int k = static_cast<int>(walk.size());
    expectScores(k, 10, 400);
    expectWonMatch(10 * k + 400);
}

// A chip that grows without the view being resized (a text in another
// language that runs taller) is given its height, and the board keeps its
// own: the column around them follows the HUD as it follows a resize.
TEST_F(PuzzleFamiliesViewTest, TheColumnFollowsAChipThatGrowsWithoutAResize) {
    start(kGameId);
    auto* view = show(new MazePathView(session.get(), mazeRecord(9)), kPhone);
    FamilyHudRow* hud = view->hud();
    const int hudHeight = hud->height();
    const QSize board = view->board()->size();
    view->movesChip()->setMinimumHeight(hudHeight + 12);
    // The change travels up one layout per round of events.
    for (int round = 0; round < 8; ++round) {
        QApplication::processEvents();
    }
    ASSERT_EQ(hud->heightForWidth(hud->width()), hudHeight + 12);
    EXPECT_EQ(hud->height(), hudHeight + 12);
    EXPECT_EQ(view->board()->size(), board);
}

TEST_F(PuzzleFamiliesViewTest, TheFogHidesCellsBeyondItsManhattanRadius) {
    start(kGameId);
    auto* fogged = show(new MazePathView(session.get(), mazeRecord(11, false, 3)));
    struct Case {
        int row;
        int col;
        bool hidden;
    };
    // The player stands on (1, 1).
    for (const Case& c : std::vector<Case>{{1, 1, false},
                                           {1, 4, false},
                                           {4, 1, false},
                                           {2, 3, false},
                                           {1, 5, true},
                                           {3, 3, true},
                                           {0, 4, true},
                                           {9, 9, true}}) {
        EXPECT_EQ(fogged->isFogged(c.row, c.col), c.hidden) << c.row << "," << c.col;
    }
    auto* clear = show(new MazePathView(session.get(), mazeRecord(11)));
    EXPECT_FALSE(clear->isFogged(9, 9));
    EXPECT_FALSE(clear->isFogged(0, 10));
}

TEST_F(PuzzleFamiliesViewTest, LightsOutIsSolvedByClicks) {
    start(kGameId);
    auto* view = show(new LightsToggleView(session.get(), lightsRecord(ToggleBoardMode::lightsOut, 4, 5)));
    EXPECT_EQ(view->goalChip(), nullptr);
    const auto presses = lightsOutPresses(view->engine());
    ASSERT_FALSE(presses.empty());
    for (const auto& [r, c] : presses) {
        tap(view->cellCenter(r, c));
    }
    const int k = static_cast<int>(presses.size());
    EXPECT_EQ(view->engine().moves(), k);
    expectScores(k, 10, 400);
    expectWonMatch(10 * k + 400);
    tap(view->cellCenter(0, 0));  // refused after the win
    EXPECT_EQ(view->engine().moves(), k);
}

TEST_F(PuzzleFamiliesViewTest, TheKnightsTourChipComesFirstAndARefusedTapReportsNothing) {
    start(kGameId);
    auto* view = show(new LightsToggleView(session.get(), lightsRecord(ToggleBoardMode::knightsTour)));
    ASSERT_NE(view->goalChip(), nullptr);
    EXPECT_EQ(view->hud()->flow()->itemAt(0)->widget(), static_cast<QWidget*>(view->goalChip()));
    EXPECT_EQ(family_chips::chipLabel(view->goalChip())->text(), QStringLiteral("Goal: 1/25"));
    tap(view->cellCenter(0, 2));  // not a knight's move
    EXPECT_TRUE(scores.empty());
    tap(view->cellCenter(1, 2));
    EXPECT_EQ(scores, (std::vector<qint64>{30}));
    EXPECT_EQ(family_chips::chipLabel(view->goalChip())->text(), QStringLiteral("Goal: 2/25"));
    EXPECT_EQ(family_chips::chipLabel(view->movesChip())->text(), QStringLiteral("Moves: 1"));
}

TEST_F(PuzzleFamiliesViewTest, ALatinGridIsFinishedWithThePad) {
    start(kGameId);
    auto* view = show(new LogicGridView(session.get(), logicRecord(LogicGridMode::latinNumbers, 4, 0.4, true)));
    LogicNumberPad* pad = view->numberPad();
    ASSERT_NE(pad, nullptr);
    // No cell selected: the pad is dimmed and does nothing.
    EXPECT_FALSE(pad->isActive());
    tap(view->numberCenter(1));
    EXPECT_TRUE(scores.empty());
    // Selecting a given cell is allowed; entering into it is refused.
    int open = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (view->engine().isFixed(r, c)) {
                tap(view->cellCenter(r, c));
                EXPECT_EQ(view->engine().selected(), std::make_optional(std::make_pair(r, c)));
                EXPECT_TRUE(pad->isActive());
                tap(view->numberCenter(1));
                EXPECT_EQ(view->engine().moves(), 0);
            } else {
                ++open;
            }
        }
    }
    EXPECT_TRUE(scores.empty());
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (!view->engine().isFixed(r, c)) {
                tap(view->cellCenter(r, c));
                tap(view->numberCenter(view->engine().solution()[r][c]));
            }
        }
    }
    EXPECT_EQ(view->engine().moves(), open);
    expectScores(open, 20, 400);
    expectWonMatch(20 * open + 400);
}

TEST_F(PuzzleFamiliesViewTest, ABinaryGridIsFinishedWithHints) {
    start(kGameId);
    auto* view = show(new LogicGridView(session.get(), logicRecord(LogicGridMode::binaryClues, 5)), kPhone);
    EXPECT_EQ(view->numberPad(), nullptr);
    EXPECT_EQ(view->hintButton()->focusPolicy(), Qt::NoFocus);
    int ones = 0;
    for (const auto& row : view->engine().solution()) {
        for (int cell : row) {
            ones += cell;
        }
    }
    // A first toggle scores 10; then hints (scoring nothing) do the rest.
    tap(view->cellCenter(0, 0));
    EXPECT_EQ(scores, (std::vector<qint64>{10}));
    int hints = 0;
    while (!view->engine().won() && hints < 30) {
        tap(centreOf(view->hintButton(), view));
        frames(6);
        ++hints;
    }
    EXPECT_EQ(hints, ones - 1);
    EXPECT_EQ(view->engine().moves(), ones);
    EXPECT_EQ(scores.back(), 410);
    expectWonMatch(410);
    tap(centreOf(view->hintButton(), view));  // nothing left to hint
    EXPECT_EQ(view->engine().moves(), ones);
}

TEST_F(PuzzleFamiliesViewTest, ARestartClearsTheSelectionAndDimsThePad) {
    start(kGameId);
    auto* view = show(new LogicGridView(session.get(), logicRecord(LogicGridMode::latinNumbers, 5, 0.0)));
    timerInterval(std::chrono::seconds(1));
    tap(view->cellCenter(0, 0));
    const int wrong = view->engine().solution()[0][0] % 5 + 1;
    tap(view->numberCenter(wrong));  // a move that scores nothing
    ASSERT_EQ(view->engine().moves(), 1);
    ASSERT_TRUE(view->numberPad()->isActive());
    session->restart();
    QApplication::processEvents();
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_FALSE(view->engine().selected().has_value());
    EXPECT_FALSE(view->numberPad()->isActive());
}

}  // namespace
}  // namespace tolvaren
