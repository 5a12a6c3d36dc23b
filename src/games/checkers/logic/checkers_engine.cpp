/*
 * Plays checkers on an 8 × 8 grid of signed cells, where the sign gives the side and the magnitude
 * gives man or king. legalMoves scans the board and yields every capture or, when there is none,
 * every plain move. applyMove accepts only a move from that list, then crowns, passes the turn and
 * makes the mover the winner when the opponent is left without a move. pickAiMove always plays for
 * the top side, and playComputerTurn is the guarded call made after each human move.
 */
#include "games/checkers/logic/checkers_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

// A given seed reproduces the same easy-level choices; with none, the default generator is used.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

using Steps = std::array<std::array<int, 2>, 4>;
constexpr Steps kKingSteps{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
constexpr Steps kBottomManSteps{{{-1, -1}, {-1, 1}}};  // the first two only
constexpr Steps kTopManSteps{{{1, -1}, {1, 1}}};

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

CheckersEngine::CheckersEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed, Opponent opponent)
    : difficulty_(difficulty), opponent_(opponent), random_(makeRandom(seed)) {
    setup();
}

void CheckersEngine::setup() {
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            int value = 0;
            if ((row + col) % 2 == 1) {
                // Only dark squares, where row + col is odd, hold pieces: rows 0 to 2 get 12 top
                // men and rows 5 to 7 get 12 bottom men, e.g. (0, 1) is a top man and (5, 0) a
                // bottom man.
                value = row <= 2 ? kTopMan : (row >= 5 ? kBottomMan : 0);
            }
            board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = static_cast<std::int8_t>(value);
        }
    }
    turn_ = kBottom;
    winner_ = 0;
}

std::vector<CheckerMove> CheckersEngine::legalMoves(int side) const {
    std::vector<CheckerMove> captures;
    std::vector<CheckerMove> plain;
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            const int piece = cell(row, col);
            if (piece == 0 || sign(piece) != side) {
                continue;
            }
            const bool king = piece == kBottomKing || piece == kTopKing;
            const Steps& steps = king ? kKingSteps : (side == kBottom ? kBottomManSteps : kTopManSteps);
            // Men use only the first two entries of their table; the other two are zero offsets
            // that would step a piece onto its own square.
            const int count = king ? 4 : 2;
            for (int i = 0; i < count; ++i) {
                const auto [dr, dc] = steps[static_cast<std::size_t>(i)];
                const int r = row + dr;
                const int c = col + dc;
                if (!onBoard(r, c)) {
                    continue;
                }
                const int neighbour = cell(r, c);
                if (neighbour == 0) {
                    plain.push_back(CheckerMove{row, col, r, c, std::nullopt, std::nullopt});
                } else if (sign(neighbour) == -side) {
                    // A jump needs an opposing piece on the next diagonal square and an empty
                    // landing square beyond it, e.g. a bottom man at (5, 2) with a top man at (4,
                    // 3) lands on (3, 4).
                    const int br = r + dr;
                    const int bc = c + dc;
                    if (onBoard(br, bc) && cell(br, bc) == 0) {
                        captures.push_back(CheckerMove{row, col, br, bc, r, c});
                    }
                }
            }
        }
    }
    // Returning only the captures when any exists is what makes capturing compulsory.
    return captures.empty() ? plain : captures;
}

bool CheckersEngine::applyMove(const CheckerMove& move) {
    if (winner_ != 0) {
        return false;
    }
    const auto legal = legalMoves(turn_);
    const auto found = std::find_if(legal.begin(), legal.end(), [&](const CheckerMove& m) {
        return m.fromRow == move.fromRow && m.fromCol == move.fromCol && m.toRow == move.toRow &&
               m.toCol == move.toCol;
    });
    if (found == legal.end()) {
        return false;
    }
    // The engine's own copy is played, so the captured square comes from legalMoves and not from
    // the caller's move.
    const CheckerMove played = *found;
    int piece = cell(played.fromRow, played.fromCol);
    board_[static_cast<std::size_t>(played.fromRow)][static_cast<std::size_t>(played.fromCol)] = 0;
    if (played.isCapture()) {
        board_[static_cast<std::size_t>(*played.capturedRow)][static_cast<std::size_t>(*played.capturedCol)] = 0;
    }
    if (piece == kBottomMan && played.toRow == 0) {
        piece = kBottomKing;
    } else if (piece == kTopMan && played.toRow == kSize - 1) {
        piece = kTopKing;
    }
    board_[static_cast<std::size_t>(played.toRow)][static_cast<std::size_t>(played.toCol)] =
        static_cast<std::int8_t>(piece);
    turn_ = -turn_;
    // The side that just moved wins as soon as the side now to move has no legal move, including
    // when it has no pieces left.
    if (legalMoves(turn_).empty()) {
        winner_ = -turn_;
    }
    return true;
}

std::optional<CheckerMove> CheckersEngine::pickAiMove() {
    auto moves = legalMoves(kTop);
    if (moves.empty()) {
        return std::nullopt;
    }
    if (difficulty_ == GameDifficulty::easy) {
        return moves[static_cast<std::size_t>(random_.nextInt(static_cast<std::int64_t>(moves.size())))];
    }
    // Sorting keeps scan order among equal scores, so every level above easy picks the first move
    // reaching row 7 in scan order, or else the first move in scan order.
    const auto score = [](const CheckerMove& m) { return (m.isCapture() ? 20 : 0) + (m.toRow == kSize - 1 ? 10 : 0); };
    std::stable_sort(moves.begin(), moves.end(),
                     [&](const CheckerMove& a, const CheckerMove& b) { return score(a) > score(b); });
    return moves.front();
}

void CheckersEngine::setPosition(const Board& board, int turn) {
    board_ = board;
    turn_ = turn;
    winner_ = 0;
}

bool CheckersEngine::playComputerTurn() {
    if (opponent_ != Opponent::computer || winner_ != 0 || turn_ != kTop) {
        return false;
    }
    const auto reply = pickAiMove();
    return reply && applyMove(*reply);
}

GameOutcome CheckersEngine::outcome() const {
    return duelOutcome(winner_ != 0, /*draw=*/false, winner_ == kBottom, opponent_, kScores);
}

}  // namespace tolvaren
