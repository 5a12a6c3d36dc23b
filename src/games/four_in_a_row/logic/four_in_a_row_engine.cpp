/*
 * Holds the board and the side to move, and applies the rules. drop validates and places a disc,
 * then records a win or a draw, or else passes the turn. pickAiColumn and playComputerTurn choose
 * and play yellow's reply, and outcome turns the winner into a scored result. A non-zero winner_
 * marks the end, so drop, pickAiColumn and playComputerTurn refuse to act once it is set.
 */
#include "games/four_in_a_row/logic/four_in_a_row_engine.h"

#include "games/common/rules/line_runs.h"


namespace tolvaren {
namespace {

// Without a seed the generator's default construction is used; only easy draws from it.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

// The columns the computer prefers when nothing wins or blocks: nearest the
// centre first, the lower of two at the same distance first.
constexpr std::array<int, FourInARowEngine::kCols> kCentreOrder{3, 2, 4, 1, 5, 0, 6};

}  // namespace

FourInARowEngine::FourInARowEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed,
                                   Opponent opponent)
    : difficulty_(difficulty), opponent_(opponent), random_(makeRandom(seed)) {}

bool FourInARowEngine::canDrop(int col) const {
    // Only the top cell needs checking: discs stack from the bottom, so an empty top cell means
    // the column has room.
    return winner_ == 0 && col >= 0 && col < kCols && cell(0, col) == kEmpty;
}

int FourInARowEngine::landingRow(int col) const {
    // The scan runs up from the bottom row 5. With discs on rows 5 and 4 of a column, it returns
    // 3.
    for (int row = kRows - 1; row >= 0; --row) {
        if (cell(row, col) == kEmpty) {
            return row;
        }
    }
    return -1;
}

bool FourInARowEngine::checkWin(int row, int col, int player) const {
    return makesLine(kRows, kCols, row, col, player, 4, [this](int r, int c) { return cell(r, c); });
}

bool FourInARowEngine::wouldWin(int col, int player) {
    if (col < 0 || col >= kCols) {
        return false;
    }
    const int row = landingRow(col);
    if (row < 0) {
        return false;
    }
    // Probes by writing the disc, testing, and resetting the cell to empty, so the board is
    // unchanged on return. The turn and the winner are not touched.
    auto& slot = board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    slot = static_cast<std::uint8_t>(player);
    const bool wins = checkWin(row, col, player);
    slot = kEmpty;
    return wins;
}

int FourInARowEngine::drop(int col) {
    if (!canDrop(col)) {
        return -1;
    }
    const int row = landingRow(col);
    board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = static_cast<std::uint8_t>(currentPlayer_);
    // After a win, currentPlayer_ stays on the winner.
    if (checkWin(row, col, currentPlayer_)) {
        winner_ = currentPlayer_;
        return row;
    }
    // The board is full when every top cell is taken.
    bool full = true;
    for (int c = 0; c < kCols; ++c) {
        if (cell(0, c) == kEmpty) {
            full = false;
            break;
        }
    }
    if (full) {
        winner_ = kDraw;
    } else {
        currentPlayer_ = currentPlayer_ == kRed ? kYellow : kRed;
    }
    return row;
}

int FourInARowEngine::pickAiColumn() {
    if (winner_ != 0) {
        return -1;
    }
    // The open columns are gathered left to right. On easy, the computer picks uniformly among
    // them with the generator.
    std::array<int, kCols> open{};
    int count = 0;
    for (int col = 0; col < kCols; ++col) {
        if (cell(0, col) == kEmpty) {
            open[static_cast<std::size_t>(count++)] = col;
        }
    }
    if (count == 0) {
        return -1;
    }
    if (difficulty_ == GameDifficulty::easy) {
        return open[static_cast<std::size_t>(random_.nextInt(count))];
    }
    // Wins are checked before blocks, so yellow takes a winning column even when red also
    // threatens one.
    for (int i = 0; i < count; ++i) {
        if (wouldWin(open[static_cast<std::size_t>(i)], kYellow)) {
            return open[static_cast<std::size_t>(i)];
        }
    }
    // Only red's immediate wins are blocked. A column that would give red a win on top of yellow's
    // disc is not avoided.
    for (int i = 0; i < count; ++i) {
        if (wouldWin(open[static_cast<std::size_t>(i)], kRed)) {
            return open[static_cast<std::size_t>(i)];
        }
    }
    // The fallback takes the first open column in centre order. With column 3 full, for example,
    // it returns 2.
    for (const int col : kCentreOrder) {
        if (cell(0, col) == kEmpty) {
            return col;
        }
    }
    return -1;
}

void FourInARowEngine::setPosition(const Board& board, int currentPlayer) {
    // Clears the winner without checking the board, so a position that already holds four plays
    // on.
    board_ = board;
    currentPlayer_ = currentPlayer;
    winner_ = 0;
}

bool FourInARowEngine::playComputerTurn() {
    // Only computer mode plays yellow itself, and only when yellow is to move in a running game.
    if (opponent_ != Opponent::computer || winner_ != 0 || currentPlayer_ != kYellow) {
        return false;
    }
    const int reply = pickAiColumn();
    return reply >= 0 && drop(reply) >= 0;
}

GameOutcome FourInARowEngine::outcome() const {
    // Passes whether the game ended, whether it was drawn and whether red won, with the opponent
    // kind and kScores, to duelOutcome.
    return duelOutcome(winner_ != 0, winner_ == kDraw, winner_ == kRed, opponent_, kScores);
}

}  // namespace tolvaren
