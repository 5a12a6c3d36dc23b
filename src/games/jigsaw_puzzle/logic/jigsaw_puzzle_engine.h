#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// One jigsaw game: a picture cut into n x n square pieces, dealt into the
// grid's slots in shuffled order. Two pieces change places per exchange; a
// piece in its home slot is locked there. Complete when every piece is home.
//
// Slot s (row-major: row s / n, column s % n) holds piece order()[s]; piece p
// belongs in slot p and shows row p / n, column p % n of the picture.
class JigsawPuzzleEngine {
public:
    // Pieces per row and per column: 3, 4, 5 and 6 from easy to expert.
    static int gridSizeFor(GameDifficulty difficulty);
    // The most shuffles a deal tries before it keeps the last one.
    static constexpr int kMaxDealAttempts = 20;

    // Deals with the seed's generator, or an unseeded one without a seed.
    explicit JigsawPuzzleEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed = std::nullopt);

    int gridSize() const { return gridSize_; }
    int pieceCount() const { return gridSize_ * gridSize_; }
    const std::vector<int>& order() const { return order_; }
    int moves() const { return moves_; }

    // False for a slot outside the grid.
    bool isLocked(int slot) const;
    int lockedCount() const;
    bool isWon() const { return lockedCount() == pieceCount(); }
    // 60 per locked piece, plus max(100, 600 - 8 x moves) once complete.
    std::int64_t score() const;

    // Exchanges the pieces of slots a and b. Refused (false, nothing changes)
    // once complete, for a == b, for a slot outside the grid and when either
    // slot is locked.
    bool swapSlots(int a, int b);

private:
    void deal();
    bool inGrid(int slot) const { return slot >= 0 && slot < pieceCount(); }

    int gridSize_;
    SeededRandom random_;
    std::vector<int> order_;
    int moves_ = 0;
};

}  // namespace tolvaren
