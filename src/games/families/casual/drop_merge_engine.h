#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one drop merge variant. Tier t (1, 2, …) is drawn in
// palette[(t-1) mod size] with labels[(t-1) mod size] (never empty).
// shootFromBottom: tiles are shot up and pile against the top row instead
// of falling onto the bottom one.
struct DropMergeConfig {
    int rows = 6;
    int cols = 5;
    int targetTier = 7;
    std::vector<std::uint32_t> palette;
    std::vector<std::string> labels;
    bool shootFromBottom = false;
};

// Drop merge rules: the next tile (tier 1 to 3) lands in the chosen column;
// in rounds at the landing cell, the first neighbour (up, down, left, right)
// of its tier merges into it one tier up for 5 × 2^(new tier), and the
// columns close up against their base. A partner from the same column moves
// the merged tile away from the landing cell, which ends the chain; a
// sideways partner lets it go on. A tile of targetTier wins; a grid where no
// column's entry cell is free loses. The next tier comes from the engine's
// one SeededRandom, one draw per accepted drop.
class DropMergeEngine {
public:
    DropMergeEngine(DropMergeConfig config, std::uint64_t seed);

    // Empties the grid and draws the next tier from the same generator.
    void reset();

    // Drops the next tile into a column; false (and nothing changed, no
    // draw) after the end, off the grid or into a full column.
    bool dropInColumn(int col);

    const DropMergeConfig& config() const { return config_; }
    // grid[row][col], row 0 at the top; 0 is empty.
    const std::vector<std::vector<int>>& grid() const { return grid_; }
    int cell(int row, int col) const;
    int nextTier() const { return nextTier_; }
    int score() const { return score_; }
    int drops() const { return drops_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Places a grid of the config's size and the next tier (tests set up
    // positions with them).
    void setGrid(std::vector<std::vector<int>> grid);
    void setNextTier(int tier) { nextTier_ = tier; }

private:
    void resolveMerges(int row, int col);
    void compactColumns();
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < config_.rows && col < config_.cols; }
    int& at(int row, int col) { return grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    int drawTier();

    DropMergeConfig config_;
    SeededRandom random_;
    std::vector<std::vector<int>> grid_;
    int nextTier_ = 1;
    int score_ = 0;
    int drops_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
