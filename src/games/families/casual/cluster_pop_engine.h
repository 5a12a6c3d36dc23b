#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tolvaren {

// The settings of one cluster pop variant. Colours are 0xAARRGGBB; symbols
// are names of the rounded icon set. hexOffset only changes the drawing.
struct ClusterPopConfig {
    int rows = 8;
    int cols = 8;
    int colorCount = 4;
    int minCluster = 2;
    int targetScore = 1200;
    std::vector<std::uint32_t> palette;
    std::vector<std::string> symbols;
    bool hexOffset = false;
};

// Cluster pop rules: tap a group of same-coloured tiles (joined up, down,
// left or right) of at least minCluster cells to clear it for 10 × n²; the
// tiles above fall, empty columns close up to the left. Reaching the goal
// wins; clearing the board wins with a bonus of 500; no group left loses.
// Every chance element comes from the engine's one SeededRandom, so one seed
// deals one game and reset() deals the next from the same generator.
class ClusterPopEngine {
public:
    using Cell = std::pair<int, int>;  // (row, col)

    static constexpr int kEmpty = -1;
    static constexpr int kClearBonus = 500;

    ClusterPopEngine(ClusterPopConfig config, std::uint64_t seed);

    // Score, moves and end flags back to zero; deals a new grid row-major.
    void reset();

    // The group of the cell, the cell first; empty for an empty cell or one
    // outside the grid.
    std::vector<Cell> findCluster(int row, int col) const;
    // Clears the cell's group; false (and nothing changed) when refused.
    bool tap(int row, int col);
    bool hasValidMove() const;

    const ClusterPopConfig& config() const { return config_; }
    // grid[row][col], row 0 at the top; kEmpty or a colour index.
    const std::vector<std::vector<int>>& grid() const { return grid_; }
    int cell(int row, int col) const;
    int score() const { return score_; }
    int moves() const { return moves_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Places a grid of the config's size (tests set up positions with it).
    void setGrid(std::vector<std::vector<int>> grid);

private:
    bool inside(int row, int col) const;
    void applyGravity();
    void checkEnd();

    ClusterPopConfig config_;
    SeededRandom random_;
    std::vector<std::vector<int>> grid_;
    int score_ = 0;
    int moves_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
