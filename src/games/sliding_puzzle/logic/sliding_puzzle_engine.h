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

// The constants of one difficulty: the side of the board and the number of
// steps of the blank's random walk that deals it.
struct SlidingPuzzleRow {
    int size = 4;
    int shuffleSteps = 120;

    // easy 3 x 3 / 45, normal 4 x 4 / 120, hard 4 x 4 / 240, expert 5 x 5 / 360.
    static SlidingPuzzleRow forDifficulty(GameDifficulty difficulty);

    bool operator==(const SlidingPuzzleRow&) const = default;
};

// How a game starts. Without a seed the generator is unseeded. A board whose
// length is not size x size is ignored and a fresh one is dealt.
struct SlidingPuzzleSetup {
    std::optional<std::int64_t> seed = std::nullopt;
    std::optional<std::vector<std::int64_t>> initialBoard = std::nullopt;
    std::int64_t initialMoves = 0;
};

// One game of the sliding puzzle: numbered tiles on a square board with one
// blank, to be put in ascending order with the blank last. A deal walks the
// blank at random away from the solved order, so it is always solvable.
class SlidingPuzzleEngine {
public:
    explicit SlidingPuzzleEngine(GameDifficulty difficulty, SlidingPuzzleSetup setup = {});

    GameDifficulty difficulty() const { return difficulty_; }
    int size() const { return size_; }
    std::int64_t moves() const { return moves_; }
    // The cells in row-major order (row 0 at the top); 0 is the blank.
    const std::vector<std::int64_t>& board() const { return board_; }
    std::int64_t tileAt(int row, int column) const;

    // The first cell holding 0, or -1 when there is none.
    int blankIndex() const;
    // (row, column) of blankIndex; (-1, -1) without a blank.
    std::pair<int, int> blankPos() const;
    bool isWon() const;

    // Moves the tapped tile, and the tiles between it and the blank, one
    // cell toward the blank; the tapped cell becomes the blank. One move,
    // however many tiles. Refused after the win, on the blank and off the
    // blank's row and column.
    bool tapTile(int row, int column);
    // Moves the tile on the far side of the blank from `direction` into it
    // (up takes the tile below the blank).
    bool slideDirection(GameDirection direction);

    // {"difficulty", "board", "moves"}, in this order.
    SavedGamePayload toJson() const;
    // A game restored from a payload of the given difficulty, with an
    // unseeded generator; nothing when the payload is malformed, of another
    // difficulty or holds a full-size board without a blank. Never throws.
    static std::optional<SlidingPuzzleEngine> fromJson(const SavedGamePayload& payload, GameDifficulty difficulty);

private:
    void shuffleSolvable(int steps);

    GameDifficulty difficulty_;
    int size_;
    SeededRandom random_;
    std::vector<std::int64_t> board_;
    std::int64_t moves_ = 0;
};

}  // namespace tolvaren
