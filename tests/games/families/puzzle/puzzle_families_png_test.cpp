// Renders the maze path (plain, on ice, fogged), lights toggle (each mode)
// and logic grid (latin with a selection and the diagonals, binary clues)
// views part-way through a game at desktop and phone size in both themes
// into PNG files under <build>/gallery/families/ for a person to look at.
#include "puzzle_families_fixture.h"

#include "games/families/family_png_harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvaren {
namespace {

using testing::lightsRecord;
using testing::logicRecord;
using testing::mazeRecord;
using testing::mazeWalk;

// Each picture builds its view in a new session, plays the given input, then advances 20 frames
// before the picture is taken.
class PuzzleFamiliesPngTest : public testing::FamilyPngHarness {
protected:
    using Make = std::function<QWidget*(GameSessionController*, FrameTicker*)>;
    using Play = std::function<void(QWidget*)>;

    void renderAll(const QString& stem, const Make& make, const Play& play) {
        // The lambda receives a size, and the session is started inside it, so each call gets its
        // own session and view rather than one shared across sizes.
        savePictures(stem, [&](QSize size) {
            start(QStringLiteral("puzzle_png"));
            QWidget* view = show(make(session.get(), &ticker), size);
            play(view);
            frames(20);
        });
    }
};

TEST_F(PuzzleFamiliesPngTest, MazePath) {
    // Plays at most five steps of the shortest walk, fewer if the walk is shorter, so the player
    // stands partway along.
    const Play walkFive = [](QWidget* widget) {
        auto* view = static_cast<MazePathView*>(widget);
        const auto walk = mazeWalk(view->engine());
        for (std::size_t i = 0; i < walk.size() && i < 5; ++i) {
            view->step(walk[i].first, walk[i].second);
        }
    };
    renderAll(
        QStringLiteral("maze_path"),
        [](GameSessionController* s, FrameTicker* t) { return new MazePathView(s, mazeRecord(11), nullptr, t); },
        walkFive);
    renderAll(
        QStringLiteral("maze_path_ice"),
        [](GameSessionController* s, FrameTicker* t) { return new MazePathView(s, mazeRecord(9, true), nullptr, t); },
        [](QWidget* widget) { static_cast<MazePathView*>(widget)->step(0, 1); });
    renderAll(
        QStringLiteral("maze_path_fog"),
        [](GameSessionController* s, FrameTicker* t) {
            // A larger 15-cell maze with fog radius 3, so most of the board is hidden around the
            // player.
            return new MazePathView(s, mazeRecord(15, false, 3), nullptr, t);
        },
        walkFive);
}

TEST_F(PuzzleFamiliesPngTest, LightsToggle) {
    renderAll(
        QStringLiteral("lights_out"),
        [](GameSessionController* s, FrameTicker*) {
            return new LightsToggleView(s, lightsRecord(ToggleBoardMode::lightsOut));
        },
        [](QWidget* widget) { static_cast<LightsToggleView*>(widget)->handleTap(2, 2); });
    renderAll(
        QStringLiteral("n_queens"),
        [](GameSessionController* s, FrameTicker*) {
            return new LightsToggleView(s, lightsRecord(ToggleBoardMode::nQueens));
        },
        [](QWidget* widget) {
            auto* view = static_cast<LightsToggleView*>(widget);
            // No two of the queens at (0, 1), (1, 3) and (3, 2) share a row, column or diagonal.
            view->handleTap(0, 1);
            view->handleTap(1, 3);
            view->handleTap(3, 2);
        });
    renderAll(
        QStringLiteral("knights_tour"),
        [](GameSessionController* s, FrameTicker*) {
            return new LightsToggleView(s, lightsRecord(ToggleBoardMode::knightsTour));
        },
        [](QWidget* widget) {
            auto* view = static_cast<LightsToggleView*>(widget);
            // Each tap is a knight's move from the previous one: (1, 2) to (3, 3) is two down and
            // one right, and (3, 3) to (4, 1) is one down and two left.
            view->handleTap(1, 2);
            view->handleTap(3, 3);
            view->handleTap(4, 1);
        });
}

TEST_F(PuzzleFamiliesPngTest, LogicGrid) {
    renderAll(
        QStringLiteral("logic_latin"),
        [](GameSessionController* s, FrameTicker*) {
            return new LogicGridView(s, logicRecord(LogicGridMode::latinNumbers, 6, 0.45, true));
        },
        [](QWidget* widget) {
            auto* view = static_cast<LogicGridView*>(widget);
            view->handleCellTap(0, 0);
            // Enters the solution value for the selected top-left cell, asks for a hint, then
            // selects (2, 3) so the picture shows a selection.
            view->handleNumber(view->engine().solution()[0][0]);
            view->handleHint();
            view->handleCellTap(2, 3);
        });
    renderAll(
        QStringLiteral("logic_latin_unselected"),
        [](GameSessionController* s, FrameTicker*) {
            return new LogicGridView(s, logicRecord(LogicGridMode::latinNumbers, 5, 0.42));
        },
        [](QWidget*) {});
    renderAll(
        QStringLiteral("logic_binary"),
        [](GameSessionController* s, FrameTicker*) {
            return new LogicGridView(s, logicRecord(LogicGridMode::binaryClues, 6));
        },
        [](QWidget* widget) {
            auto* view = static_cast<LogicGridView*>(widget);
            // Two cell taps, then a hint, leave the binary board partly filled.
            view->handleCellTap(0, 0);
            view->handleCellTap(1, 2);
            view->handleHint();
        });
}

}  // namespace
}  // namespace tolvaren
