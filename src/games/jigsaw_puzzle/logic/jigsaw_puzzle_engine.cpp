/*
 * Runs the jigsaw rules on one permutation. order_ maps slot to piece: it starts as the identity,
 * and the constructor shuffles it through deal(). A piece is home, and locked, when its value
 * equals its slot index. swapSlots is the only move and counts moves_, and lockedCount feeds isWon
 * and score.
 */
#include "games/jigsaw_puzzle/logic/jigsaw_puzzle_engine.h"

#include <algorithm>
#include <numeric>

namespace tolvaren {
namespace {

SeededRandom generatorFor(std::optional<std::int64_t> seed) {
    // The signed seed is reinterpreted as unsigned, so negative seeds wrap to large values.
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

int JigsawPuzzleEngine::gridSizeFor(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return 3;
        case GameDifficulty::normal:
            return 4;
        case GameDifficulty::hard:
            return 5;
        case GameDifficulty::expert:
            return 6;
    }
    // Reached only for a value outside the four listed difficulties.
    return 4;
}

JigsawPuzzleEngine::JigsawPuzzleEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : gridSize_(gridSizeFor(difficulty)), random_(generatorFor(seed)) {
    order_.resize(static_cast<std::size_t>(pieceCount()));
    // The identity comes first so every shuffle permutes the full set of pieces.
    std::iota(order_.begin(), order_.end(), 0);
    deal();
}

void JigsawPuzzleEngine::deal() {
    // Each attempt shuffles the previous arrangement again; the deal keeps
    // the first one with fewer than half of the pieces (rounded down) at
    // home, or the last attempt's.
    const int limit = pieceCount() / 2;
    for (int attempt = 0; attempt < kMaxDealAttempts; ++attempt) {
        random_.shuffle(order_);
        if (lockedCount() < limit) {
            return;
        }
    }
}

bool JigsawPuzzleEngine::isLocked(int slot) const {
    return inGrid(slot) && order_[static_cast<std::size_t>(slot)] == slot;
}

int JigsawPuzzleEngine::lockedCount() const {
    int count = 0;
    for (int slot = 0; slot < pieceCount(); ++slot) {
        count += order_[static_cast<std::size_t>(slot)] == slot ? 1 : 0;
    }
    return count;
}

std::int64_t JigsawPuzzleEngine::score() const {
    const int locked = lockedCount();
    std::int64_t total = 60 * static_cast<std::int64_t>(locked);
    if (locked == pieceCount()) {
        // For example, 9 pieces home after 30 moves: 540 + max(100, 360) = 900; after 70 moves the
        // bonus bottoms out at 100, giving 640.
        total += std::max<std::int64_t>(100, 600 - 8 * static_cast<std::int64_t>(moves_));
    }
    return total;
}

bool JigsawPuzzleEngine::swapSlots(int a, int b) {
    // Refusing locked slots means a piece never leaves home once it arrives there.
    if (isWon() || a == b || !inGrid(a) || !inGrid(b) || isLocked(a) || isLocked(b)) {
        return false;
    }
    std::swap(order_[static_cast<std::size_t>(a)], order_[static_cast<std::size_t>(b)]);
    ++moves_;
    return true;
}

}  // namespace tolvaren
