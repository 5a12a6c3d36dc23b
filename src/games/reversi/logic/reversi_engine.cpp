/*
 * Plays Reversi on an 8 × 8 board of cell values, starting from the four-disc centre. flippedBy
 * collects the discs a move would turn, and turnsAny only checks that at least one exists.
 * legalMoves and hasLegalMove scan all squares with turnsAny. play applies a move, then passes the
 * turn, keeps it, or ends the game by disc count. The computer plays white through pickAiMove,
 * which picks at random on easy and by weighted score otherwise. outcome turns the winner and
 * black's disc count into the session result.
 */
#include "games/reversi/logic/reversi_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

// Row by row from the top; the table is symmetric.
constexpr std::array<int, 64> kSquareWeights{
     100,  -20,   10,    5,    5,   10,  -20,  100,
     -20,  -40,   -2,   -2,   -2,   -2,  -40,  -20,
      10,   -2,    5,    1,    1,    5,   -2,   10,
       5,   -2,    1,    0,    0,    1,   -2,    5,
       5,   -2,    1,    0,    0,    1,   -2,    5,
      10,   -2,    5,    1,    1,    5,   -2,   10,
     -20,  -40,   -2,   -2,   -2,   -2,  -40,  -20,
     100,  -20,   10,    5,    5,   10,  -20,  100,
};

// The order in which the directions are walked.
constexpr std::array<std::array<int, 2>, 8> kDirections{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    // A seed makes easy-level random picks repeatable.
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

ReversiEngine::ReversiEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed, Opponent opponent)
    : difficulty_(difficulty), opponent_(opponent), random_(makeRandom(seed)) {
    // White sits on (3,3) and (4,4), black on (3,4) and (4,3).
    board_[3][3] = kWhite;
    board_[3][4] = kBlack;
    board_[4][3] = kBlack;
    board_[4][4] = kWhite;
}

int ReversiEngine::squareWeight(int row, int col) {
    // Row-major index: row 2, column 3 reads entry 19. There is no bounds check, so callers must
    // pass squares on the board.
    return kSquareWeights[static_cast<std::size_t>(row * kSize + col)];
}

int ReversiEngine::countDiscs(int player) const {
    int n = 0;
    for (const auto& row : board_) {
        n += static_cast<int>(std::count(row.begin(), row.end(), player));
    }
    return n;
}

// For each direction it walks over a run of opponent discs. The run is kept only if it is
// non-empty and ends on one of the player's own discs; otherwise the vector is cut back to where
// that direction started. An empty result means an illegal move, including occupied and off-board
// squares.
std::vector<ReversiSquare> ReversiEngine::flippedBy(int row, int col, int player) const {
    std::vector<ReversiSquare> turned;
    if (!onBoard(row, col) || cell(row, col) != kEmpty) {
        return turned;
    }
    const int opponent = player == kBlack ? kWhite : kBlack;
    for (const auto& [dr, dc] : kDirections) {
        const std::size_t start = turned.size();
        int r = row + dr;
        int c = col + dc;
        while (onBoard(r, c) && cell(r, c) == opponent) {
            turned.push_back({r, c});
            r += dr;
            c += dc;
        }
        if (turned.size() == start || !onBoard(r, c) || cell(r, c) != player) {
            turned.resize(start);
        }
    }
    return turned;
}

// Uses the same walk as flippedBy but collects nothing and stops at the first direction that
// closes. The board scans use it to avoid building vectors.
bool ReversiEngine::turnsAny(int row, int col, int player) const {
    if (!onBoard(row, col) || cell(row, col) != kEmpty) {
        return false;
    }
    const int opponent = player == kBlack ? kWhite : kBlack;
    for (const auto& [dr, dc] : kDirections) {
        int r = row + dr;
        int c = col + dc;
        int passed = 0;
        while (onBoard(r, c) && cell(r, c) == opponent) {
            ++passed;
            r += dr;
            c += dc;
        }
        if (passed > 0 && onBoard(r, c) && cell(r, c) == player) {
            return true;
        }
    }
    return false;
}

std::vector<ReversiSquare> ReversiEngine::legalMoves(int player) const {
    std::vector<ReversiSquare> moves;
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            if (turnsAny(row, col, player)) {
                moves.push_back({row, col});
            }
        }
    }
    return moves;
}

bool ReversiEngine::hasLegalMove(int player) const {
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            if (turnsAny(row, col, player)) {
                return true;
            }
        }
    }
    return false;
}

// After the game has ended, or for a move that turns nothing, it returns false and leaves the
// board as it was. After a move, the opponent takes the turn if they can move. If not, the mover
// keeps it when able. If neither can move, the game ends on disc count: 33–31 goes to black.
bool ReversiEngine::play(int row, int col) {
    if (winner_ != 0) {
        return false;
    }
    const auto turned = flippedBy(row, col, currentPlayer_);
    if (turned.empty()) {
        return false;
    }
    const auto mover = static_cast<std::uint8_t>(currentPlayer_);
    board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = mover;
    for (const ReversiSquare& square : turned) {
        board_[static_cast<std::size_t>(square.row)][static_cast<std::size_t>(square.col)] = mover;
    }
    const int other = currentPlayer_ == kBlack ? kWhite : kBlack;
    if (hasLegalMove(other)) {
        currentPlayer_ = other;
    } else if (!hasLegalMove(currentPlayer_)) {
        const int black = countDiscs(kBlack);
        const int white = countDiscs(kWhite);
        // A winner_ of 0 means the game is still running; an equal count stores kDraw.
        winner_ = black > white ? kBlack : (white > black ? kWhite : kDraw);
    }
    return true;
}

std::optional<ReversiSquare> ReversiEngine::pickAiMove() {
    const auto moves = legalMoves(kWhite);
    if (moves.empty()) {
        return std::nullopt;
    }
    if (difficulty_ == GameDifficulty::easy) {
        // Easy picks uniformly among the legal moves with one draw from the seeded generator.
        return moves[static_cast<std::size_t>(random_.nextInt(static_cast<std::int64_t>(moves.size())))];
    }
    // A stable sort by score, highest first, keeps row-major order among equals.
    std::vector<std::pair<int, ReversiSquare>> scored;
    scored.reserve(moves.size());
    for (const ReversiSquare& move : moves) {
        const int turned = static_cast<int>(flippedBy(move.row, move.col, kWhite).size());
        // Score is the square's weight plus twice the discs turned: a weight of 10 turning 3
        // scores 16, ahead of a weight of −2 turning 8, which scores 14.
        scored.emplace_back(squareWeight(move.row, move.col) + 2 * turned, move);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // moves is non-empty here, so the scored list has a front.
    return scored.front().second;
}

void ReversiEngine::setPosition(const Board& board, int currentPlayer) {
    board_ = board;
    // Any value other than kWhite becomes black. The winner is cleared but not recomputed, even
    // when neither side can move.
    currentPlayer_ = currentPlayer == kWhite ? kWhite : kBlack;
    winner_ = 0;
}

bool ReversiEngine::playComputerMove() {
    // It only acts against the computer, while the game runs and white is to move. It returns
    // false when white has no legal move.
    if (opponent_ != Opponent::computer || winner_ != 0 || currentPlayer_ != kWhite) {
        return false;
    }
    const auto move = pickAiMove();
    return move && play(move->row, move->col);
}

GameOutcome ReversiEngine::outcome() const {
    // The scores depend only on black's disc count, whichever side wins.
    const int black = countDiscs(kBlack);
    return duelOutcome(winner_ != 0, winner_ == kDraw, winner_ == kBlack, opponent_,
                       {black * kEndPointsPerDisc, black * kEndPointsPerDisc, black * kDrawPointsPerDisc});
}

}  // namespace tolvaren
