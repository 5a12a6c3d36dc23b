#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/saved_game_reader.h"
#include "games/common/rules/tube_sort_rules.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace tolvaren {

// What the sorting engines (water sort, ball sort) keep alike: the
// difficulty and its colour count, the tubes (dealt from the seed, or given
// and taken as they stand), the move count and a bounded undo history. The
// game adds its own move, score and saved members.
class TubeSortPuzzle {
public:
    GameDifficulty difficulty() const { return difficulty_; }
    int colorCount() const { return colorCount_; }
    const SortTubes& tubes() const { return tubes_; }
    // Accepted moves minus undone ones, never below 0.
    std::int64_t moves() const { return moves_; }

    bool undo();
    bool canUndo() const { return !history_.empty(); }
    bool isSolved() const;

protected:
    // Without a seed the generator is unseeded; moves below 0 start at 0.
    TubeSortPuzzle(GameDifficulty difficulty, std::size_t undoLimit, const std::optional<std::int64_t>& seed,
                 std::optional<SortTubes> initialTubes, std::int64_t initialMoves);

    // Keeps the tubes for undo (dropping the oldest past the limit) and
    // counts the move; the game then changes the tubes returned.
    SortTubes& beginMove();
    // `base` x C plus `perMove` for each move below `freeMoves` x C.
    std::int64_t scoreOf(std::int64_t base, std::int64_t perMove, std::int64_t freeMoves) const;
    // {"difficulty", "tubes", "moves"}, in this order.
    SavedGamePayload savedPayload() const;
    // Reads "difficulty" (which must be `difficulty`'s name), "tubes" and
    // "moves" (a count: 0 when missing or below 0) into `tubes` and `moves`;
    // the reader records what fails.
    static void readSaved(SavedGameReader& reader, GameDifficulty difficulty, SortTubes& tubes, std::int64_t& moves);

private:
    GameDifficulty difficulty_;
    int colorCount_;
    std::size_t undoLimit_;
    SeededRandom random_;
    SortTubes tubes_;
    std::int64_t moves_ = 0;
    std::deque<SortTubes> history_;
};

}  // namespace tolvaren
