#pragma once

#include "core/input/game_direction.h"
#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/saved_game_reader.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

// The answer of a tap on the arrow board.
struct ArrowTapResult {
    bool cleared = false;  // the arrow left the board
    bool blocked = false;  // its path was not free: a mistake was counted
    bool won = false;      // the board is empty
    bool lost = false;     // the mistakes have reached the limit

    bool operator==(const ArrowTapResult&) const = default;
};

// The constants of one difficulty.
struct ArrowPuzzleRow {
    int size = 5;           // the board is size x size
    int maxMistakes = 999;  // the mistake that loses the game

    static ArrowPuzzleRow forDifficulty(GameDifficulty difficulty);
};

// An arrow, or an empty cell.
using ArrowCell = std::optional<GameDirection>;

// How a game starts. Without a seed the generator is unseeded. A grid whose
// length is not size x size is ignored: a new board is generated.
struct ArrowPuzzleSetup {
    std::optional<std::int64_t> seed = std::nullopt;
    std::optional<std::vector<ArrowCell>> initialGrid = std::nullopt;
    std::int64_t initialScore = 0;
    std::int64_t initialMistakes = 0;
};

// One game of the arrow puzzle: a square board of arrows; an arrow whose
// path to the edge is free flies off when tapped (25 points), a blocked one
// counts a mistake. Won when the board is empty, lost when the mistakes
// reach the difficulty's limit. Generated boards can always be cleared.
class ArrowPuzzleEngine {
public:
    static constexpr std::int64_t kPointsPerArrow = 25;

    explicit ArrowPuzzleEngine(GameDifficulty difficulty, ArrowPuzzleSetup setup = {});

    GameDifficulty difficulty() const { return difficulty_; }
    int size() const { return size_; }
    int maxMistakes() const { return maxMistakes_; }
    std::int64_t score() const { return score_; }
    std::int64_t mistakes() const { return mistakes_; }
    // The cells in row-major order (row 0 at the top).
    const std::vector<ArrowCell>& grid() const { return grid_; }

    // Empty outside the board.
    ArrowCell cellAt(int row, int column) const;
    // The cell holds an arrow whose path to the edge is free.
    bool canClear(int row, int column) const;
    ArrowTapResult tap(int row, int column);
    // The first clearable arrow in row-major order; nothing when none is left.
    std::optional<std::pair<int, int>> findHint() const;
    int remainingCount() const { return remaining_; }
    bool isWon() const { return remaining_ == 0; }

    // {"difficulty", "grid", "score", "mistakes"}, in this order; each grid
    // entry is null or the direction's index (0 up, 1 down, 2 left, 3 right).
    SavedGamePayload toJson() const;
    // A game restored from a payload saved at `difficulty`, with an unseeded
    // generator; nothing when the payload is of another difficulty or
    // malformed. A missing or null score or mistakes count as 0. Never throws.
    static std::optional<ArrowPuzzleEngine> fromJson(const SavedGamePayload& payload, GameDifficulty difficulty);

    // Whether the ray from (row, column) in `direction` reaches the edge
    // over empty cells only (the cell itself is not looked at).
    static bool isRayClear(const std::vector<ArrowCell>& grid, int size, int row, int column,
                           GameDirection direction);

private:
    void generateSolvableGrid();

    GameDifficulty difficulty_;
    int size_;
    int maxMistakes_;
    SeededRandom random_;
    std::vector<ArrowCell> grid_;
    std::int64_t score_ = 0;
    std::int64_t mistakes_ = 0;
    int remaining_ = 0;
};

}  // namespace tolvaren
