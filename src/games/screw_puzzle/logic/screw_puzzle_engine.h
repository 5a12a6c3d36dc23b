#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tolvaren {

// One hole of the board; x and y are its centre as fractions of the board.
struct ScrewHole {
    int id = 0;  // row x columns + column
    double x = 0;
    double y = 0;
    bool hasBolt = false;

    ScrewHole copyWith(bool bolt) const {
        ScrewHole copy = *this;
        copy.hasBolt = bolt;
        return copy;
    }

    bool operator==(const ScrewHole&) const = default;
};

// A coloured plate held by the bolts in its two holes.
struct ScrewPlate {
    int id = 0;
    int colorIndex = 0;           // id mod 6
    std::array<int, 2> holeIds{};  // two different holes, ascending
    bool fallen = false;

    bool operator==(const ScrewPlate&) const = default;
};

// The answer of a bolt move.
struct ScrewMoveResult {
    bool moved = false;
    int dropped = 0;  // plates that fell with this move
    bool won = false;  // no plate is left

    bool operator==(const ScrewMoveResult&) const = default;
};

// The constants of one difficulty.
struct ScrewPuzzleRow {
    int plates = 4;
    int columns = 4;  // the grid always has 3 rows

    static ScrewPuzzleRow forDifficulty(GameDifficulty difficulty);
};

// One screw puzzle: a grid of holes, some with a bolt, and plates held by
// the bolts of two holes each. A bolt moves into an empty hole; a plate
// whose two holes are both empty falls (200 points), and the move that
// drops the last one adds 300 less 10 per move made (never below 0).
// At least three holes stay empty, so every deal can be cleared. Up to 30
// moves can be undone, also the clearing one.
class ScrewPuzzleEngine {
public:
    static constexpr int kRows = 3;
    static constexpr std::size_t kMaxHistory = 30;
    static constexpr std::int64_t kPointsPerPlate = 200;
    static constexpr std::int64_t kClearBonus = 300;
    static constexpr std::int64_t kBonusPerMove = 10;

    explicit ScrewPuzzleEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed = std::nullopt);

    GameDifficulty difficulty() const { return difficulty_; }
    int columns() const { return columns_; }
    // In id order.
    const std::vector<ScrewHole>& holes() const { return holes_; }
    // In id order; fallen plates stay in the list.
    const std::vector<ScrewPlate>& plates() const { return plates_; }
    std::int64_t score() const { return score_; }
    int moves() const { return moves_; }
    int remainingPlates() const;
    bool isWon() const { return remainingPlates() == 0; }
    bool canUndo() const { return !history_.empty(); }

    bool canMoveBolt(int from, int to) const;
    ScrewMoveResult moveBolt(int from, int to);
    bool undo();

private:
    struct Snapshot {
        std::vector<ScrewHole> holes;
        std::vector<ScrewPlate> plates;
        std::int64_t score = 0;
        int moves = 0;
    };

    void generateLevel(int plateCount);

    GameDifficulty difficulty_;
    int columns_;
    SeededRandom random_;
    std::vector<ScrewHole> holes_;
    std::vector<ScrewPlate> plates_;
    std::int64_t score_ = 0;
    int moves_ = 0;
    std::deque<Snapshot> history_;
};

}  // namespace tolvaren
