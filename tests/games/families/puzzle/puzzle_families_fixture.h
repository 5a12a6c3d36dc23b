/*
 * Builds complete configs for the maze, lights and logic grid families, and solves their boards so
 * tests can play a game to the end. The record helpers pick accent colour and icon from the mode.
 * mazeWalk runs breadth-first over the engine's isWall from the player's current cell and
 * backtracks a shortest walk of unit steps. lightsOutPresses tries every subset of presses for one
 * that leaves the board dark. Both read the engine's current state, so their answers hold only
 * until the next input changes it.
 */
#pragma once

// Records of the maze path, lights toggle and logic grid families for the
// view and picture tests, and searches that solve their boards.

#include "games/families/puzzle/lights_toggle_game.h"
#include "games/families/puzzle/logic_grid_game.h"
#include "games/families/puzzle/maze_path_game.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren::testing {

inline MazePathConfig mazeRecord(int size, bool ice = false, int fog = 0) {
    MazePathConfig config;
    config.size = size;
    config.accentColor = 0xFF22C55E;
    config.icon = "directions_run_rounded";
    config.goalIcon = "flag_rounded";
    config.iceSlide = ice;
    config.fogRadius = fog;
    return config;
}

inline LightsToggleConfig lightsRecord(ToggleBoardMode mode, int size = 5, int scramble = 6) {
    LightsToggleConfig config;
    config.size = size;
    config.mode = mode;
    // lightsOut and nQueens get their own colours; every other mode falls to the last branch.
    config.accentColor = mode == ToggleBoardMode::lightsOut ? 0xFFF59E0B
                         : mode == ToggleBoardMode::nQueens ? 0xFF8B5CF6
                                                            : 0xFF0EA5E9;
    config.icon = mode == ToggleBoardMode::lightsOut ? "lightbulb_rounded"
                  : mode == ToggleBoardMode::nQueens ? "stars_rounded"
                                                     : "navigation_rounded";
    // Only lights out is scrambled. Every other mode gets zero scramble moves whatever scramble is
    // passed.
    config.scrambleMoves = mode == ToggleBoardMode::lightsOut ? scramble : 0;
    return config;
}

inline LogicGridConfig logicRecord(LogicGridMode mode, int size = 5, double clueRatio = 0.45, bool diagonal = false) {
    LogicGridConfig config;
    config.size = size;
    config.mode = mode;
    config.accentColor = mode == LogicGridMode::latinNumbers ? 0xFF6366F1 : 0xFF10B981;
    config.icon = "circle_rounded";
    config.clueRatio = clueRatio;
    config.showDiagonalHighlight = diagonal;
    return config;
}

// The single steps (row, column) of the shortest walk from the player to the goal.
inline std::vector<std::pair<int, int>> mazeWalk(const MazePathEngine& engine) {
    const int n = engine.size();
    using Step = std::pair<int, int>;
    std::vector<std::optional<Step>> from(static_cast<std::size_t>(n * n));
    std::deque<Step> queue{{engine.playerR(), engine.playerC()}};
    // {0, 0} only marks the start as visited.
    from[static_cast<std::size_t>(engine.playerR() * n + engine.playerC())] = Step{0, 0};
    while (!queue.empty()) {
        const auto [r, c] = queue.front();
        queue.pop_front();
        for (const auto& [dr, dc] : {Step{-1, 0}, Step{1, 0}, Step{0, -1}, Step{0, 1}}) {
            if (!engine.isWall(r + dr, c + dc) && !from[static_cast<std::size_t>((r + dr) * n + c + dc)]) {
                from[static_cast<std::size_t>((r + dr) * n + c + dc)] = Step{dr, dc};
                queue.emplace_back(r + dr, c + dc);
            }
        }
    }
    std::vector<Step> walk;
    int r = engine.goalR();
    int c = engine.goalC();
    // If the goal was never reached, the loop does not run and the walk comes back empty.
    while (from[static_cast<std::size_t>(r * n + c)] && (r != engine.playerR() || c != engine.playerC())) {
        const Step step = *from[static_cast<std::size_t>(r * n + c)];
        walk.insert(walk.begin(), step);
        r -= step.first;
        c -= step.second;
    }
    return walk;
}

// The presses that switch a lights-out board off (every subset tried, so boards up to 4 × 4).
inline std::vector<std::pair<int, int>> lightsOutPresses(const LightsToggleEngine& engine) {
    const int n = engine.size();
    const int cells = n * n;
    // plus[i] is the bitmask a press at i flips: the cell itself and up to four neighbours,
    // clipped at the edge. On a 4 × 4 board, pressing cell 0 flips bits 0, 1 and 4.
    std::vector<unsigned> plus(static_cast<std::size_t>(cells), 0);
    unsigned lights = 0;
    for (int i = 0; i < cells; ++i) {
        const int r = i / n;
        const int c = i % n;
        // Bit i, in row-major order, is set when cell i is lit.
        lights |= engine.isOn(r, c) ? 1U << i : 0U;
        for (const auto& [dr, dc] :
             {std::pair{0, 0}, std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            if (r + dr >= 0 && r + dr < n && c + dc >= 0 && c + dc < n) {
                plus[static_cast<std::size_t>(i)] |= 1U << ((r + dr) * n + c + dc);
            }
        }
    }
    // Presses commute, and pressing a cell twice undoes it, so only the subset pressed matters.
    // Masks are tried in increasing order, and the first that clears the board wins. A 4 × 4 board
    // means 65536 masks, and the shifts need cells below 32.
    for (unsigned mask = 0; mask < (1U << cells); ++mask) {
        unsigned board = lights;
        for (int i = 0; i < cells; ++i) {
            board ^= (mask >> i & 1U) != 0 ? plus[static_cast<std::size_t>(i)] : 0U;
        }
        if (board == 0) {
            std::vector<std::pair<int, int>> presses;
            for (int i = 0; i < cells; ++i) {
                if ((mask >> i & 1U) != 0) {
                    presses.emplace_back(i / n, i % n);
                }
            }
            return presses;
        }
    }
    // An empty result means no subset clears the board. A board that is already dark also gives an
    // empty list, since mask 0 matches first.
    return {};
}

}  // namespace tolvaren::testing
