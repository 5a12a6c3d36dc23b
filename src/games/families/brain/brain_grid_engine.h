#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The rule set of a brain grid.
enum class BrainGridMode { schulteOrder, oddOneOut };

// The settings of one brain grid variant. Colours are 0xAARRGGBB; the icon
// is a name of the rounded icon set.
struct BrainGridConfig {
    int size = 4;
    BrainGridMode mode = BrainGridMode::schulteOrder;
    std::uint32_t accentColor = 0xFF2563EB;
    std::string icon = "grid_on_rounded";
    int rounds = 8;  // odd one out only
};

// Brain grid rules on a square grid of size × size cells (row-major index):
// - number table: the numbers 1..n lie shuffled; tapping the next one scores
//   30, the last one 300 more and wins;
// - odd one out: one cell differs; finding it scores 100 and moves it to a
//   new cell, the `rounds`-th find scores 250 more and wins.
// Any other tap costs one of three lives (the third loses) and no points.
class BrainGridEngine {
public:
    static constexpr int kLives = 3;
    static constexpr int kNumberPoints = 30;
    static constexpr int kTableBonus = 300;
    static constexpr int kFindPoints = 100;
    static constexpr int kOddBonus = 250;

    BrainGridEngine(BrainGridConfig config, std::uint64_t seed);

    // Deals a new grid from the same generator.
    void reset();
    // True for a right tap; false for a wrong one (a life lost) or a refused
    // one (after the end, or outside the grid: nothing changes).
    bool tap(int index);

    const BrainGridConfig& config() const { return config_; }
    int size() const { return side_; }
    int cellCount() const { return side_ * side_; }
    const std::vector<int>& cells() const { return cells_; }
    int nextNumber() const { return nextNumber_; }
    int oddIndex() const { return oddIndex_; }
    int round() const { return round_; }
    int rounds() const { return rounds_; }
    int score() const { return score_; }
    int lives() const { return lives_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }
    // The odd cell's opacity: lighter in the first rounds, 0.68 to 0.88.
    double oddOpacity() const;

private:
    void wrongTap();

    BrainGridConfig config_;
    int side_;
    int rounds_;
    SeededRandom random_;
    std::vector<int> cells_;
    int nextNumber_ = 1;
    int oddIndex_ = 0;
    int round_ = 0;
    int score_ = 0;
    int lives_ = kLives;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
