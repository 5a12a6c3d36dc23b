/*
 * Tests the number connect view by sending synthetic mouse presses, moves and releases to it
 * inside a puzzle session, with paths taken from NumberConnectSolver. The checks cover the
 * engine's paths, the connection counter, the session score and status, sound effects, the stored
 * match row, the board geometry, the module's metadata and factories, and the painter's pair
 * palette. Each helper maps a board cell to its centre through cellCentre, so the drags depend
 * only on the view's own layout.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/number_connect/number_connect_module.h"
#include "games/number_connect/ui/number_connect_board.h"
#include "games/number_connect/ui/number_connect_painter.h"
#include "games/number_connect/ui/number_connect_view.h"
#include "number_connect_solver.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using testing::NumberConnectSolver;
using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Cell = NumberConnectCell;
using Path = std::vector<Cell>;
using Effects = std::vector<std::string>;

const std::string kGameId = "number_connect";

class NumberConnectViewTest : public PuzzleSessionFixture {
protected:
    // Without a daily, the fixture starts an ordinary session. Passing a Daily fixes the seed so
    // the deal repeats.
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    // The view has no parent and is owned by the returned pointer. It is shown so that its layout
    // and cell centres are computed at the given size.
    static std::unique_ptr<NumberConnectView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<NumberConnectView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // Sends the event directly to the widget, so its handler has run before this returns. The
    // global position is derived from the local point.
    static void mouse(QWidget* view, QEvent::Type type, QPointF point, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        QMouseEvent event(type, point, view->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    static void press(NumberConnectView* view, Cell cell) {
        mouse(view, QEvent::MouseButtonPress, view->cellCentre(cell.row, cell.col), Qt::LeftButton, Qt::LeftButton);
    }

    // A move carries no button of its own, with the left button held, the way a drag reports it.
    static void moveTo(NumberConnectView* view, Cell cell) {
        mouse(view, QEvent::MouseMove, view->cellCentre(cell.row, cell.col), Qt::NoButton, Qt::LeftButton);
    }

    // The release names the left button and leaves none held.
    static void release(NumberConnectView* view, Cell cell) {
        mouse(view, QEvent::MouseButtonRelease, view->cellCentre(cell.row, cell.col), Qt::LeftButton, Qt::NoButton);
    }

    // A press on the path's first cell, a drag through the others, a release.
    static void drag(NumberConnectView* view, const Path& path) {
        press(view, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            moveTo(view, path[i]);
        }
        // The release lands on the last cell, where the final move already went.
        release(view, path.back());
    }

    // EXPECT rather than ASSERT, because the helper returns a value. If no solution is found, the
    // result is empty and the callers' loops do nothing.
    static testing::NumberConnectSolution solve(const NumberConnectEngine& engine) {
        auto solution = NumberConnectSolver(engine, 9).solve();
        EXPECT_TRUE(solution.has_value());
        return solution.value_or(testing::NumberConnectSolution{});
    }

    static QString counterText(int connected, int pairs) {
        return QStringLiteral("🔗 %1 / %2").arg(connected).arg(pairs);
    }
};

// The default session uses a 6-wide board and is recorded as "normal". Each connection scores 150
// and the win adds 300; for example, 5 pairs end on 5 × 150 + 300 = 1050.
TEST_F(NumberConnectViewTest, AGameDrawnByDragsAlongTheSolutionIsWonAndRecorded) {
    auto session = start();
    auto view = show(*session);
    const NumberConnectEngine& engine = view->engine();
    EXPECT_EQ(engine.size(), 6);
    const int pairs = engine.pairCount();
    EXPECT_EQ(view->counter()->text(), counterText(0, pairs));

    const auto solution = solve(engine);
    for (std::size_t i = 0; i < solution.size(); ++i) {
        laterForSounds();
        sounds->effects.clear();
        drag(view.get(), solution[i].second);
        // A drag ends in a release, so no pair stays active afterwards.
        EXPECT_EQ(engine.connectedCount(), static_cast<int>(i) + 1);
        EXPECT_FALSE(view->activePair());
        // The last drag wins the game, which adds the bonus and other sounds, so the
        // per-connection checks skip it.
        if (i + 1 < solution.size()) {
            EXPECT_EQ(session->score(), 150 * static_cast<int>(i + 1));
            EXPECT_EQ(view->counter()->text(), counterText(static_cast<int>(i) + 1, pairs));
            // The press taps; the connection chimes once (the session's rising score and the view's merge).
            EXPECT_EQ(sounds->effects, (Effects{"tap", "merge"}));
        }
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 150 * pairs + 300);
    // Polls until a match row is stored for the game and getStats(...).wait() returns true.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty() && storage->getStats(kGameId).wait(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "normal");
    EXPECT_EQ(rows[0].score, 150 * pairs + 300);
    EXPECT_EQ(rows[0].result, "won");
    EXPECT_EQ(sounds->effects.back(), "success");
}

TEST_F(NumberConnectViewTest, ADragThatJumpsACellAddsNothingUntilBesideThePathsEnd) {
    auto session = start();
    auto view = show(*session);
    const NumberConnectEngine& engine = view->engine();
    const auto solution = solve(engine);
    // The last pair in solver order is the one farthest apart, so it is the most likely to have a
    // path of at least three cells.
    const auto& [pair, path] = solution.back();
    ASSERT_GE(path.size(), 3u);
    press(view.get(), path[0]);
    EXPECT_EQ(view->activePair(), pair);
    moveTo(view.get(), path[2]);  // two steps ahead: refused
    EXPECT_EQ(engine.pathOf(pair), Path{path[0]});
    moveTo(view.get(), path[1]);  // back beside the end: taken
    moveTo(view.get(), path[2]);
    EXPECT_EQ(engine.pathOf(pair), (Path{path[0], path[1], path[2]}));
    // Staying in one cell, and moves off the board, change nothing.
    moveTo(view.get(), path[2]);
    // This point is off the board, so the view finds no cell there.
    mouse(view.get(), QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(engine.pathOf(pair).size(), 3u);
    release(view.get(), path[2]);
    EXPECT_FALSE(view->activePair());
    // After the release, moves draw nothing.
    if (path.size() > 3) {
        moveTo(view.get(), path[3]);
        EXPECT_EQ(engine.pathOf(pair).size(), 3u);
    }
}

TEST_F(NumberConnectViewTest, CuttingAConnectedPathLowersTheScoreAndTheCounter) {
    // Not every puzzle has a number beside the middle of another pair's
    // path: daily seeds make the deals repeatable, and the first that has
    // one is played.
    for (int seed = 1; seed <= 40; ++seed) {
        auto session = start(Daily{"2026-12-16", seed});
        auto view = show(*session);
        const NumberConnectEngine& engine = view->engine();
        const auto solution = solve(engine);
        // Searches for a mover whose first number is orthogonally next to an interior cell of
        // another pair's solved path. The first and last cells are excluded, because they are
        // numbers.
        for (const auto& [mover, moverPath] : solution) {
            for (const auto& [other, otherPath] : solution) {
                // `other != mover` sits in the loop condition, so a pair is never matched against
                // its own path.
                for (std::size_t i = 1; other != mover && i + 1 < otherPath.size(); ++i) {
                    if (NumberConnectSolver::distance(moverPath.front(), otherPath[i]) != 1) {
                        continue;
                    }
                    drag(view.get(), otherPath);
                    // Each seed starts a fresh session, so the one connected pair scores exactly
                    // 150.
                    ASSERT_EQ(session->score(), 150);
                    EXPECT_EQ(view->counter()->text(), counterText(1, engine.pairCount()));
                    // The mover's two-cell drag enters a cell of the connected path, which cuts it
                    // and disconnects that pair.
                    drag(view.get(), {moverPath.front(), otherPath[i]});
                    EXPECT_FALSE(engine.isPairConnected(other));
                    EXPECT_EQ(session->score(), 0);
                    EXPECT_EQ(view->counter()->text(), counterText(0, engine.pairCount()));
                    // One match is enough, and later seeds are never played.
                    return;
                }
            }
        }
    }
    // Reached only if all 40 seeds lacked such a layout.
    FAIL() << "no number beside another path in 40 puzzles";
}

TEST_F(NumberConnectViewTest, APressOnAConnectedNumberUndoesTheConnectionAndReportsIt) {
    auto session = start();
    auto view = show(*session);
    const NumberConnectEngine& engine = view->engine();
    const auto solution = solve(engine);
    const auto& [pair, path] = solution.front();
    drag(view.get(), path);
    ASSERT_EQ(session->score(), 150);
    // The press lands on the far number of the connected path, so the pair restarts from that cell
    // alone.
    press(view.get(), path.back());
    EXPECT_EQ(view->activePair(), pair);
    EXPECT_EQ(engine.pathOf(pair), Path{path.back()});
    EXPECT_EQ(session->score(), 0);
    EXPECT_EQ(view->counter()->text(), counterText(0, engine.pairCount()));
    // Drawn back the other way, it connects again.
    for (std::size_t i = path.size() - 1; i-- > 0;) {
        moveTo(view.get(), path[i]);
    }
    release(view.get(), path.front());
    EXPECT_TRUE(engine.isPairConnected(pair));
    EXPECT_EQ(session->score(), 150);
}

TEST_F(NumberConnectViewTest, PressesAndDragsWhilePausedDoNothing) {
    auto session = start();
    auto view = show(*session);
    const NumberConnectEngine& engine = view->engine();
    const auto solution = solve(engine);
    // The pause comes before any press, so nothing is drawn and no sound plays.
    session->pause();
    sounds->effects.clear();
    drag(view.get(), solution.front().second);
    EXPECT_TRUE(engine.paths().empty());
    EXPECT_FALSE(view->activePair());
    EXPECT_TRUE(sounds->effects.empty());

    // A drag begun while playing goes no further once paused.
    session->resume();
    const Path& path = solution.front().second;
    press(view.get(), path[0]);
    // This pause comes after the press and before any move, so the path keeps only its first cell.
    session->pause();
    moveTo(view.get(), path[1]);
    EXPECT_EQ(engine.pathOf(solution.front().first), Path{path[0]});
}

TEST_F(NumberConnectViewTest, ARestartDealsAFreshPuzzleAndADailySessionItsSeedsPuzzle) {
    auto session = start(Daily{"2026-12-16", 20261216});
    auto view = show(*session);
    // A daily session must deal the same numbers as a normal-difficulty engine built from the
    // daily's seed.
    EXPECT_EQ(view->engine().endpoints(), NumberConnectEngine(GameDifficulty::normal, 20261216).endpoints());
    const auto solution = solve(view->engine());
    press(view.get(), solution.front().second.front());
    ASSERT_TRUE(view->activePair());
    // The restart must drop both the pair held by the press and every path.
    session->restart();
    EXPECT_FALSE(view->activePair());
    EXPECT_TRUE(view->engine().paths().empty());
}

TEST_F(NumberConnectViewTest, TheBoardIsASquareOfAtMost420BelowThePill) {
    // A desktop size and a phone size, each with its own session and view.
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        auto session = start();
        auto view = show(*session, size);
        const int n = view->engine().size();
        const QPointF first = view->cellCentre(0, 0);
        const QPointF last = view->cellCentre(n - 1, n - 1);
        // The horizontal and vertical spans between the first and last centres are equal, so the
        // board is square.
        EXPECT_NEAR(last.x() - first.x(), last.y() - first.y(), 0.01);
        EXPECT_LE(view->board()->width(), NumberConnectView::kMaxBoardSide);
        // The board starts at or below the bottom of the counter's parent widget.
        EXPECT_GE(view->board()->y(), view->counter()->parentWidget()->geometry().bottom());
        // Every cell centre maps back to its cell; outside the area there is none.
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                EXPECT_EQ(view->cellFromOffset(view->cellCentre(r, c)), (Cell{r, c}));
            }
        }
        // View offset (0, 0) lies outside the board area, so no cell maps to it.
        EXPECT_EQ(view->cellFromOffset(QPointF(0, 0)), std::nullopt);
    }
}

TEST_F(NumberConnectViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const NumberConnectModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "number_connect");
    EXPECT_EQ(metadata.titleKey, "gameNumberConnectTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameNumberConnectDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"connect", "flow", "pipes", "numbers", "puzzle"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameNumberConnectRule1", "gameNumberConnectRule2", "gameNumberConnectRule3"}));

    auto session = start();
    QWidget parent;
    // Both factories must produce widgets: the game is a NumberConnectView and the icon is 44 by
    // 44.
    EXPECT_NE(qobject_cast<NumberConnectView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

TEST(NumberConnectPainterTest, ThePalettePassesPair13AsTransparentAndRepeatsAfterIt) {
    const quint32 table[] = {0x00000000, 0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B, 0xFF8B5CF6, 0xFFEC4899,
                             0xFF06B6D4, 0xFF84CC16, 0xFFF97316, 0xFF14B8A6, 0xFF6366F1, 0xFFE11D48};
    // Entry pair % 13 is expected, so pairs 1 to 12 take entries 1 to 12, pair 13 takes entry 0,
    // and pairs 14 to 16 reuse entries 1 to 3.
    for (int pair = 1; pair <= 16; ++pair) {
        EXPECT_EQ(NumberConnectPainter::pairColor(pair).rgba(), table[pair % 13]) << pair;
    }
    // Entry 0's alpha is 0, so pair 13 draws transparent.
    EXPECT_EQ(NumberConnectPainter::pairColor(13).alpha(), 0);
    EXPECT_EQ(NumberConnectPainter::pairColor(14), NumberConnectPainter::pairColor(1));
}

}  // namespace
}  // namespace tolvaren
