/*
 * Implements the match-3 rules on a flat row-major board, where 0 means an empty cell. A new game
 * fills the board and then settles it until it has no line and at least one move. swap tries the
 * exchange, undoes it when nothing matches, and otherwise runs a cascade of clear, collapse and
 * refill that scores each step. A stuck board is then reshuffled. Every random value comes from
 * random_ in a fixed order, so a seed and a series of swaps replay exactly.
 */
#include "games/match_3/logic/match_3_engine.h"

#include <cstdlib>

namespace tolvaren {
namespace {

constexpr int kSize = Match3Engine::kSize;

std::size_t at(int row, int column) {
    return static_cast<std::size_t>(row * kSize + column);
}

// Whether the cell lies in a run of three or more on its row or column.
bool inRun(const Match3Engine::Board& board, int row, int column) {
    const int value = board[at(row, column)];
    if (value == 0) {
        return false;
    }
    int across = 1;
    for (int c = column - 1; c >= 0 && board[at(row, c)] == value; --c) {
        ++across;
    }
    for (int c = column + 1; c < kSize && board[at(row, c)] == value; ++c) {
        ++across;
    }
    if (across >= Match3Engine::kMinRun) {
        return true;
    }
    int down = 1;
    for (int r = row - 1; r >= 0 && board[at(r, column)] == value; --r) {
        ++down;
    }
    for (int r = row + 1; r < kSize && board[at(r, column)] == value; ++r) {
        ++down;
    }
    return down >= Match3Engine::kMinRun;
}

}  // namespace

// Each row gives the colour count, the starting moves and the target score, in that order. The
// normal row is returned for any value outside the four cases.
Match3Config Match3Config::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return {5, 30, 1200};
        case GameDifficulty::normal:
            return {6, 25, 1800};
        case GameDifficulty::hard:
            return {6, 22, 2400};
        case GameDifficulty::expert:
            return {7, 20, 3000};
    }
    return {6, 25, 1800};
}

// Does not fill the board. movesLeft_ can read config_ here because config_ is declared before it.
Match3Engine::Match3Engine(GameDifficulty difficulty, SeededRandom random)
    : difficulty_(difficulty),
      config_(Match3Config::forDifficulty(difficulty)),
      random_(random),
      movesLeft_(config_.startingMoves) {}

// Without a seed, the default SeededRandom is used. The fill and settle then use the first draws
// of the generator.
Match3Engine::Match3Engine(GameDifficulty difficulty, std::optional<std::uint64_t> seed)
    : Match3Engine(difficulty, seed ? SeededRandom(*seed) : SeededRandom()) {
    settle(/*startWithFill=*/true);
}

// The private constructor skips the fill, so the given board is kept as it is, even if it already
// holds lines.
Match3Engine Match3Engine::withBoard(GameDifficulty difficulty, const Board& board, int movesLeft,
                                     std::int64_t score, std::uint64_t seed) {
    Match3Engine engine(difficulty, SeededRandom(seed));
    engine.board_ = board;
    engine.movesLeft_ = movesLeft;
    engine.score_ = score;
    return engine;
}

// Manhattan distance 1, so diagonal cells (distance 2) are not neighbours.
bool Match3Engine::areAdjacent(int row1, int column1, int row2, int column2) {
    return std::abs(row1 - row2) + std::abs(column1 - column2) == 1;
}

// Each row and column is scanned with a run counter. The loop goes one index past the end so that
// a run reaching the last cell is still flushed. For example, for the row 1,1,1,2,... the run is 3
// at column 3, which marks columns 0 to 2. mark counts a cell only once, so the shared cell of an
// L or T shape is counted once. Zero cells break runs.
int Match3Engine::findMatches(const Board& board, std::array<bool, kCells>& matched) {
    matched.fill(false);
    int count = 0;
    const auto mark = [&](int row, int column) {
        bool& cell = matched[at(row, column)];
        if (!cell) {
            cell = true;
            ++count;
        }
    };
    for (int row = 0; row < kSize; ++row) {
        int run = 1;
        for (int column = 1; column <= kSize; ++column) {
            // The bounds test must come first, so the board is never indexed at kSize.
            const bool continues = column < kSize && board[at(row, column)] != 0 &&
                                   board[at(row, column)] == board[at(row, column - 1)];
            if (continues) {
                ++run;
                continue;
            }
            if (run >= kMinRun) {
                for (int c = column - run; c < column; ++c) {
                    mark(row, c);
                }
            }
            run = 1;
        }
    }
    for (int column = 0; column < kSize; ++column) {
        int run = 1;
        for (int row = 1; row <= kSize; ++row) {
            const bool continues = row < kSize && board[at(row, column)] != 0 &&
                                   board[at(row, column)] == board[at(row - 1, column)];
            if (continues) {
                ++run;
                continue;
            }
            if (run >= kMinRun) {
                for (int r = row - run; r < row; ++r) {
                    mark(r, column);
                }
            }
            run = 1;
        }
    }
    return count;
}

bool Match3Engine::hasLine(const Board& board) {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            if (inRun(board, row, column)) {
                return true;
            }
        }
    }
    return false;
}

// Works on a copy, swapping each pair and swapping it back, so board_ is never touched. Only the
// right and lower neighbours are tried, so each pair is tested once.
std::optional<Match3Hint> Match3Engine::findHint() const {
    Board board = board_;
    // On a board without lines an exchange forms one exactly when one of the
    // two exchanged cells ends in a run; with a line already there every
    // exchange is judged on the whole board.
    const bool lineBefore = hasLine(board);
    std::array<bool, kCells> scratch{};
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const Match3Cell neighbours[2] = {{row, column + 1}, {row + 1, column}};
            for (const Match3Cell& other : neighbours) {
                if (other.row >= kSize || other.column >= kSize) {
                    continue;
                }
                std::swap(board[at(row, column)], board[at(other.row, other.column)]);
                const bool line = lineBefore ? findMatches(board, scratch) > 0
                                             : inRun(board, row, column) || inRun(board, other.row, other.column);
                std::swap(board[at(row, column)], board[at(other.row, other.column)]);
                if (line) {
                    return Match3Hint{{row, column}, other};
                }
            }
        }
    }
    return std::nullopt;
}

// A drawn value is redrawn while it would complete three in a row with the two cells to its left
// or the two above. Cells after it are not filled yet, so looking back is enough and the fill
// never holds a line. How many values are drawn depends on the redraws.
void Match3Engine::fillRowMajor() {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            int value = draw();
            while ((column >= 2 && board_[at(row, column - 1)] == value && board_[at(row, column - 2)] == value) ||
                   (row >= 2 && board_[at(row - 1, column)] == value && board_[at(row - 2, column)] == value)) {
                value = draw();
            }
            board_[at(row, column)] = value;
        }
    }
}

// A fresh fill needs only the move check, because fillRowMajor never leaves a line. A shuffled
// board must pass both checks. The loop runs until one of the two exits succeeds.
void Match3Engine::settle(bool startWithFill) {
    // The fill ends in a shuffle when it leaves no move, and the shuffle in
    // a fresh fill when fifteen attempts fail: one loop, the same draws.
    bool fill = startWithFill;
    for (;;) {
        if (fill) {
            fillRowMajor();
            if (findHint()) {
                return;
            }
        }
        for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) {
            random_.shuffle(board_);
            if (!hasLine(board_) && findHint().has_value()) {
                return;
            }
        }
        fill = true;
    }
}

void Match3Engine::shuffle() {
    settle(/*startWithFill=*/false);
}

// Works column by column, left to right. Non-empty cells are compacted downward using the write
// index, then the rows from write up to 0 are drawn fresh from the bottom up. For example, with
// empty rows 6 and 7, rows 0 to 5 move down by 2 and rows 1 and 0 are refilled.
void Match3Engine::collapseAndRefill() {
    for (int column = 0; column < kSize; ++column) {
        int write = kSize - 1;
        for (int row = kSize - 1; row >= 0; --row) {
            const int value = board_[at(row, column)];
            if (value == 0) {
                continue;
            }
            if (row != write) {
                board_[at(write, column)] = value;
                board_[at(row, column)] = 0;
            }
            --write;
        }
        for (int row = write; row >= 0; --row) {
            board_[at(row, column)] = draw();
        }
    }
}

// a and b are flat indices. The exchange is applied first so findMatches can test the real board.
Match3SwapResult Match3Engine::swap(int row1, int column1, int row2, int column2) {
    if (isWon() || isLost() || !onBoard(row1, column1) || !onBoard(row2, column2) ||
        !areAdjacent(row1, column1, row2, column2)) {
        return {false, isWon(), isLost()};
    }
    const int a = row1 * kSize + column1;
    const int b = row2 * kSize + column2;
    swapRaw(a, b);
    std::array<bool, kCells> matched{};
    int cleared = findMatches(board_, matched);
    // Nothing matched, so the exchange is undone. The game cannot be over here because that was
    // checked above, hence the three false values.
    if (cleared == 0) {
        swapRaw(a, b);
        return {false, false, false};
    }
    // A move is spent only on an accepted swap.
    --movesLeft_;
    std::int64_t sum = 0;
    // The points of a step are the cells cleared times 30 times the step number. For example, 3
    // cells in step 1 give 90 and 4 cells in step 2 give 240, for a total of 330. The loop ends
    // once a refill leaves no line.
    for (int step = 1; cleared > 0; ++step) {
        for (std::size_t i = 0; i < board_.size(); ++i) {
            if (matched[i]) {
                board_[i] = 0;
            }
        }
        collapseAndRefill();
        sum += static_cast<std::int64_t>(cleared) * kPointsPerGem * step;
        cleared = findMatches(board_, matched);
    }
    score_ += sum;
    // The board is reshuffled only when the game goes on but no move is left.
    if (!isWon() && !isLost() && !findHint()) {
        shuffle();
    }
    return {true, isWon(), isLost()};
}

}  // namespace tolvaren
