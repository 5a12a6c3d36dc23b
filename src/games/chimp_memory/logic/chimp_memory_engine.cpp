/*
 * Runs one round of the chimp test. `reset` deals the numbers 1 to `numberCount_` onto distinct
 * shuffled tiles, and `tapCell` accepts them only in ascending order. Each correct tap clears its
 * tile and settles the score and the won or lost flags.
 */
#include "games/chimp_memory/logic/chimp_memory_engine.h"

#include <algorithm>
#include <numeric>

namespace tolvaren {

ChimpMemoryEngine::ChimpMemoryEngine(int level, std::int64_t seed)
    : random_(static_cast<std::uint64_t>(seed)), numberCount_(numberCountForLevel(level)) {
    reset();
}

int ChimpMemoryEngine::numberCountForLevel(int level) {
    // Level 0 gives 5, level 10 gives 7, and level 24 reaches 11; anything above stays at 11. A
    // negative level such as -8 gives 3, which is clamped up to 5.
    return std::clamp(5 + level / 4, 5, 11);
}

void ChimpMemoryEngine::reset() {
    grid_.fill(0);
    std::array<int, kTiles> positions{};
    // Shuffling all 25 indices and taking the first `numberCount_` (at most 11) puts each number
    // on a different tile.
    std::iota(positions.begin(), positions.end(), 0);
    random_.shuffle(positions);
    for (int k = 1; k <= numberCount_; ++k) {
        grid_[static_cast<std::size_t>(positions[static_cast<std::size_t>(k - 1)])] = k;
    }
    nextNumber_ = 1;
    numbersHidden_ = false;
    score_ = 0;
    won_ = false;
    lost_ = false;
}

bool ChimpMemoryEngine::tapCell(int index) {
    if (won_ || lost_ || index < 0 || index >= kTiles) {
        return false;
    }
    int& tile = grid_[static_cast<std::size_t>(index)];
    if (tile == 0) {
        return false;
    }
    if (tile != nextNumber_) {
        lost_ = true;
        return false;
    }
    const int number = tile;
    tile = 0;
    // Only the first correct tap hides the remaining numbers; a wrong tap before it still loses.
    if (number == 1) {
        numbersHidden_ = true;
    }
    ++nextNumber_;
    score_ += kPointsPerNumber;
    // With 5 numbers a run without mistakes scores 5 x 80 + 300 = 700.
    if (number == numberCount_) {
        score_ += kWinBonus;
        won_ = true;
    }
    return true;
}

}  // namespace tolvaren
