/*
 * Runs the rules and the computer player of tic-tac-toe. play places a mark, asks evaluateWinner
 * whether a line or a full board ended the game, and only then hands the move to the other side.
 * pickAiMove either draws a random empty cell or scores each empty cell with minimax on the live
 * board, restoring it after each trial. The board, the side to move and the winner are the state
 * all of these share, and playComputerTurn acts only after X has moved against the computer.
 */
#include "games/tic_tac_toe/logic/tic_tac_toe_engine.h"

#include <algorithm>

namespace tolvaren {

TicTacToeEngine::TicTacToeEngine(GameDifficulty difficulty, Opponent opponent)
    : difficulty_(difficulty), opponent_(opponent) {}

int TicTacToeEngine::evaluateWinner(const Board& board) {
    for (const auto& line : kLines) {
        const int first = board[static_cast<std::size_t>(line[0])];
        if (first != kEmpty && first == board[static_cast<std::size_t>(line[1])] &&
            first == board[static_cast<std::size_t>(line[2])]) {
            return first;
        }
    }
    // Reached only when no line is full, so a win made in the last empty cell still counts as a
    // win and not as a draw.
    return std::find(board.begin(), board.end(), kEmpty) != board.end() ? 0 : kDraw;
}

int TicTacToeEngine::minimax(Board& board, bool maximizing) {
    switch (evaluateWinner(board)) {
        case kO: return 10;
        case kX: return -10;
        case kDraw: return 0;
        default: break;
    }
    // The starting values lie beyond any reachable score of ±10, so the first child always
    // replaces them; the early return above guarantees at least one empty cell here.
    int best = maximizing ? -100 : 100;
    for (auto& cell : board) {
        if (cell != kEmpty) {
            continue;
        }
        // Trial mark for the side to move, cleared right after the recursive call so the board is
        // unchanged on return.
        cell = maximizing ? kO : kX;
        const int score = minimax(board, !maximizing);
        cell = kEmpty;
        best = maximizing ? std::max(best, score) : std::min(best, score);
    }
    return best;
}

bool TicTacToeEngine::play(int index) {
    if (winner_ != 0 || index < 0 || index >= kCells || board_[static_cast<std::size_t>(index)] != kEmpty) {
        return false;
    }
    board_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(currentPlayer_);
    winner_ = evaluateWinner(board_);
    // On a win or draw the side to move stays on the last mover.
    if (winner_ == 0) {
        currentPlayer_ = currentPlayer_ == kX ? kO : kX;
    }
    return true;
}

int TicTacToeEngine::pickAiMove() {
    std::array<int, kCells> empty{};
    int count = 0;
    for (int i = 0; i < kCells; ++i) {
        if (board_[static_cast<std::size_t>(i)] == kEmpty) {
            empty[static_cast<std::size_t>(count++)] = i;
        }
    }
    if (count == 0) {
        return -1;
    }
    // On normal the chance is drawn first and, when it falls, the cell second.
    if (difficulty_ == GameDifficulty::easy ||
        (difficulty_ == GameDifficulty::normal && random_.nextDouble() < kNormalRandomShare)) {
        // Easy skips the search entirely; on normal a missed chance roll falls through to the full
        // search below.
        return empty[static_cast<std::size_t>(random_.nextInt(count))];
    }
    int bestCell = -1;
    int bestScore = 0;
    for (int i = 0; i < count; ++i) {
        auto& cell = board_[static_cast<std::size_t>(empty[static_cast<std::size_t>(i)])];
        cell = kO;
        // X moves next after the trial O, so minimax starts minimizing.
        const int score = minimax(board_, false);
        cell = kEmpty;
        // Only a strictly higher score replaces the choice, so ties keep the lowest index; the
        // first cell is taken even when every score is -10.
        if (bestCell < 0 || score > bestScore) {
            bestCell = empty[static_cast<std::size_t>(i)];
            bestScore = score;
        }
    }
    return bestCell;
}

bool TicTacToeEngine::playComputerTurn() {
    if (opponent_ != Opponent::computer || winner_ != 0 || currentPlayer_ != kO) {
        return false;
    }
    const int reply = pickAiMove();
    // A -1 reply short-circuits and play is never called.
    return reply >= 0 && play(reply);
}

GameOutcome TicTacToeEngine::outcome() const {
    return duelOutcome(winner_ != 0, winner_ == kDraw, winner_ == kX, opponent_, kScores);
}

}  // namespace tolvaren
