#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace tolvaren {

// One difficulty row of match-3.
struct Match3Config {
    int colorCount = 6;
    int startingMoves = 25;
    int targetScore = 1800;

    static Match3Config forDifficulty(GameDifficulty difficulty);
};

// A cell of the board: row 0 is the top row, column 0 the left column.
struct Match3Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Match3Cell&, const Match3Cell&) = default;
};

using Match3Hint = std::pair<Match3Cell, Match3Cell>;

// What a swap did: accepted and played, and the game's state after it.
struct Match3SwapResult {
    bool valid = false;
    bool won = false;
    bool lost = false;
    friend bool operator==(const Match3SwapResult&, const Match3SwapResult&) = default;
};

// The rules of match-3: an 8 x 8 board of gems (values 1..colorCount, row
// major), swaps of two neighbours that must form a line of three or more,
// clearing, gravity and refill with chain reactions, a move budget and a
// target score. Every draw (fill, refills, shuffles) comes from the engine's
// own generator in a fixed order, so one seed and one series of swaps give
// the same game. Draws nothing and knows no session.
class Match3Engine {
public:
    static constexpr int kSize = 8;
    static constexpr int kCells = kSize * kSize;
    static constexpr int kMinRun = 3;
    static constexpr int kPointsPerGem = 30;
    static constexpr int kShuffleAttempts = 15;

    using Board = std::array<int, kCells>;

    // Unseeded without a seed, so every game differs.
    explicit Match3Engine(GameDifficulty difficulty, std::optional<std::uint64_t> seed = std::nullopt);

    // A game in a given position, for tests and tools: the board is taken as
    // it is (no fill), the generator seeded with `seed` for the refills.
    static Match3Engine withBoard(GameDifficulty difficulty, const Board& board, int movesLeft, std::int64_t score,
                                  std::uint64_t seed);

    // The player's move; refused (valid false, nothing changed) after the
    // end, for a cell off the board, for cells that are not neighbours, and
    // when no line forms.
    Match3SwapResult swap(int row1, int column1, int row2, int column2);

    // The first pair, row-major, right neighbour before the one below, whose
    // exchange forms a line; none when no move exists. The board is unchanged.
    std::optional<Match3Hint> findHint() const;

    // Rearranges the board until it has no line and a move exists.
    void shuffle();

    static bool onBoard(int row, int column) { return row >= 0 && row < kSize && column >= 0 && column < kSize; }
    // 0 (no gem) off the board.
    int cellAt(int row, int column) const {
        return onBoard(row, column) ? board_[static_cast<std::size_t>(row * kSize + column)] : 0;
    }
    const Board& board() const { return board_; }

    static bool areAdjacent(int row1, int column1, int row2, int column2);

    bool isWon() const { return score_ >= config_.targetScore; }
    bool isLost() const { return !isWon() && movesLeft_ < 1; }

    std::int64_t score() const { return score_; }
    int movesLeft() const { return movesLeft_; }
    GameDifficulty difficulty() const { return difficulty_; }
    int targetScore() const { return config_.targetScore; }
    int colorCount() const { return config_.colorCount; }

    // The cells in lines of three or more (a cell in two lines once); the
    // number of such cells.
    static int findMatches(const Board& board, std::array<bool, kCells>& matched);
    static bool hasLine(const Board& board);

private:
    Match3Engine(GameDifficulty difficulty, SeededRandom random);

    // The initial fill (startWithFill) or the shuffle: both end in a board
    // with no line and a move, and hand over to each other as the rules say.
    void settle(bool startWithFill);
    void fillRowMajor();
    void collapseAndRefill();
    void swapRaw(int a, int b) { std::swap(board_[static_cast<std::size_t>(a)], board_[static_cast<std::size_t>(b)]); }
    int draw() { return static_cast<int>(random_.nextInt(config_.colorCount)) + 1; }

    GameDifficulty difficulty_;
    Match3Config config_;
    SeededRandom random_;
    Board board_{};
    std::int64_t score_ = 0;
    int movesLeft_ = 0;
};

}  // namespace tolvaren
