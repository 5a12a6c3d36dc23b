#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// One card of the deck; a value type.
struct MemoryCardItem {
    int id = 0;         // the card's position in the grid, row-major
    int pairValue = 0;  // equal on the two cards of a pair
    bool revealed = false;
    bool matched = false;

    MemoryCardItem copyWith(std::optional<bool> newRevealed, std::optional<bool> newMatched) const {
        return {id, pairValue, newRevealed.value_or(revealed), newMatched.value_or(matched)};
    }
    bool operator==(const MemoryCardItem&) const = default;
};

// What one flip did.
struct MemoryFlipResult {
    bool accepted = false;  // the card was turned
    bool matched = false;   // it completed a pair
    bool mismatch = false;  // it was the second card of a pair that does not match
    bool won = false;       // every pair is matched

    bool operator==(const MemoryFlipResult&) const = default;
};

// The deck's shape for one difficulty.
struct MemoryMatchGrid {
    int rows = 4;
    int columns = 4;
    int pairs = 8;

    int cards() const { return rows * columns; }
    bool operator==(const MemoryMatchGrid&) const = default;
};

// One memory game: face-down pairs in a grid, turned two at a time. A pair
// stays face up once found; a mismatch stays up until hideMismatch(). Pairs
// found in a row raise the points: 100 + 40 x the matches before in the run.
class MemoryMatchEngine {
public:
    // 3 x 4 with 6 pairs, 4 x 4 with 8, 4 x 5 with 10, 6 x 6 with 18.
    static MemoryMatchGrid gridFor(GameDifficulty difficulty);

    // Deals 0, 0, 1, 1, ... shuffled once with the seed's generator (an
    // unseeded one without a seed).
    explicit MemoryMatchEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed = std::nullopt);

    GameDifficulty difficulty() const { return difficulty_; }
    const MemoryMatchGrid& grid() const { return grid_; }
    const std::vector<MemoryCardItem>& cards() const { return cards_; }
    std::optional<int> firstIndex() const { return firstIndex_; }
    std::optional<int> secondIndex() const { return secondIndex_; }
    int streak() const { return streak_; }
    std::int64_t score() const { return score_; }
    bool isWon() const;
    // Both cards of a mismatch are still face up.
    bool isMismatchPending() const { return firstIndex_ && secondIndex_; }

    // Turns card `index` face up. Nothing changes once won or while a
    // mismatch waits (not accepted, `won` tells which), nor for a card
    // outside the deck or already face up (all false).
    MemoryFlipResult flip(int index);
    // Turns the cards of a waiting mismatch face down again.
    void hideMismatch();

private:
    MemoryCardItem& card(int index) { return cards_[static_cast<std::size_t>(index)]; }

    GameDifficulty difficulty_;
    MemoryMatchGrid grid_;
    SeededRandom random_;
    std::vector<MemoryCardItem> cards_;
    std::optional<int> firstIndex_;
    std::optional<int> secondIndex_;
    int streak_ = 0;
    std::int64_t score_ = 0;
};

}  // namespace tolvaren
