/*
 * Runs one brain grid game: reset deals a shuffled number table or places the odd cell, and tap
 * checks each index against the next number or the odd cell. The generator is kept across resets,
 * so each new deal continues its sequence.
 */
#include "games/families/brain/brain_grid_engine.h"

#include <algorithm>
#include <numeric>

namespace tolvaren {

BrainGridEngine::BrainGridEngine(BrainGridConfig config, std::uint64_t seed)
    : config_(std::move(config)),
      side_(std::max(1, config_.size)),
      rounds_(std::max(1, config_.rounds)),
      random_(seed) {
    reset();
}

void BrainGridEngine::reset() {
    nextNumber_ = 1;
    round_ = 0;
    score_ = 0;
    lives_ = kLives;
    won_ = false;
    lost_ = false;
    const int n = cellCount();
    cells_.assign(static_cast<std::size_t>(n), 0);
    if (config_.mode == BrainGridMode::schulteOrder) {
        std::iota(cells_.begin(), cells_.end(), 1);
        random_.shuffle(cells_);
    } else {
        oddIndex_ = static_cast<int>(random_.nextInt(n));
    }
}

bool BrainGridEngine::tap(int index) {
    if (won_ || lost_ || index < 0 || index >= cellCount()) {
        return false;
    }
    if (config_.mode == BrainGridMode::schulteOrder) {
        if (cells_[static_cast<std::size_t>(index)] != nextNumber_) {
            wrongTap();
            return false;
        }
        ++nextNumber_;
        score_ += kNumberPoints;
        if (nextNumber_ > cellCount()) {
            // A 4 × 4 table ends with 16 × 30 + 300 = 780 points.
            score_ += kTableBonus;
            won_ = true;
        }
        return true;
    }
    if (index != oddIndex_) {
        wrongTap();
        return false;
    }
    ++round_;
    score_ += kFindPoints;
    if (round_ < rounds_) {
        oddIndex_ = static_cast<int>(random_.nextInt(cellCount()));
    } else {
        score_ += kOddBonus;
        won_ = true;
    }
    return true;
}

void BrainGridEngine::wrongTap() {
    --lives_;
    if (lives_ <= 0) {
        lost_ = true;
    }
}

double BrainGridEngine::oddOpacity() const {
    // Rises by 0.025 per round and reaches the 0.88 cap at round 8; round 4 gives 0.78.
    return std::clamp(0.68 + 0.025 * round_, 0.68, 0.88);
}

}  // namespace tolvaren
