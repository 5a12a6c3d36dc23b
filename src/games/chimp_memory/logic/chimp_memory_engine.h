#pragma once

#include "core/random/seeded_random.h"

#include <array>
#include <cstdint>

namespace tolvaren {

// The chimp memory test on a 5 x 5 grid: the numbers 1 to N lie on random
// tiles; tapping 1 turns the others face down, and the rest must be tapped
// in ascending order from memory. A wrong number loses at once (also while
// the numbers are still face up). 80 points a number and 300 more for the
// last. Seeded once at construction: a reset deals from the generator's
// following draws.
class ChimpMemoryEngine {
public:
    static constexpr int kSide = 5;
    static constexpr int kTiles = kSide * kSide;
    static constexpr int kPointsPerNumber = 80;
    static constexpr int kWinBonus = 300;

    ChimpMemoryEngine(int level, std::int64_t seed);

    // 5 + level / 4, held within [5, 11].
    static int numberCountForLevel(int level);

    void reset();
    // Whether the tap was the correct number; a wrong number loses.
    bool tapCell(int index);

    int numberCount() const { return numberCount_; }
    // Row-major; 0 for an empty tile.
    const std::array<int, kTiles>& grid() const { return grid_; }
    int nextNumber() const { return nextNumber_; }
    bool numbersHidden() const { return numbersHidden_; }
    std::int64_t score() const { return score_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

private:
    SeededRandom random_;
    int numberCount_;
    std::array<int, kTiles> grid_{};
    int nextNumber_ = 1;
    bool numbersHidden_ = false;
    std::int64_t score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
