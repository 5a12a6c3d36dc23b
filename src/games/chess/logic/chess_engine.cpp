/*
 * Implements chess on a 64-entry board indexed row × 8 + column, with black starting on rows 0 and
 * 1 and white on rows 6 and 7. Per-piece stepping and sliding helpers produce pseudo-moves. A
 * pseudo-move is legal when, applied with applyRaw to a copy of the board, it leaves the mover's
 * king unattacked; attacks are found by looking outwards from the king's square. makeMove plays
 * only legal moves for the side to move and then settles checkmate or stalemate. The computer
 * plays black, at random on easy and otherwise by an alpha-beta negamax over material and
 * centrality.
 */
#include "games/chess/logic/chess_engine.h"

#include "core/random/seeded_random.h"

#include <algorithm>
#include <cstdlib>

namespace tolvaren {
namespace {

struct Offset {
    int row;
    int col;
};

constexpr std::array<Offset, 8> kKnightJumps{
    {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}}};
constexpr std::array<Offset, 4> kDiagonals{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
constexpr std::array<Offset, 4> kStraights{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<Offset, 8> kKingSteps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

// One back-row order serves both colours, so each side's queen stands on column 3 and its king on
// column 4.
constexpr std::array<ChessPieceType, 8> kHomeRow{
    ChessPieceType::rook, ChessPieceType::knight, ChessPieceType::bishop, ChessPieceType::queen,
    ChessPieceType::king, ChessPieceType::bishop, ChessPieceType::knight, ChessPieceType::rook};

constexpr bool onBoard(int row, int col) { return row >= 0 && row < 8 && col >= 0 && col < 8; }

const std::optional<ChessPiece>& at(const ChessEngine::Board& board, int square) {
    return board[static_cast<std::size_t>(square)];
}

std::optional<ChessPiece>& at(ChessEngine::Board& board, int square) {
    return board[static_cast<std::size_t>(square)];
}

// Empty or an opponent's piece: a square a non-pawn may move to.
bool open(const ChessEngine::Board& board, int square, ChessColor mover) {
    const auto& piece = at(board, square);
    return !piece || piece->color != mover;
}

// Follows each ray to the edge, adding every empty square and the first opposing piece and
// stopping before an own piece; a rook on square 0 with its own piece on square 3 gets squares 1
// and 2 along that row.
template <std::size_t N>
void slide(const ChessEngine::Board& board, int square, ChessColor mover, const std::array<Offset, N>& rays,
           std::vector<ChessMove>& out) {
    const int row = square / 8;
    const int col = square % 8;
    for (const Offset& ray : rays) {
        int r = row + ray.row;
        int c = col + ray.col;
        while (onBoard(r, c)) {
            const int to = r * 8 + c;
            const auto& piece = at(board, to);
            if (!piece) {
                out.push_back({square, to});
            } else {
                if (piece->color != mover) {
                    out.push_back({square, to});
                }
                break;
            }
            r += ray.row;
            c += ray.col;
        }
    }
}

template <std::size_t N>
void step(const ChessEngine::Board& board, int square, ChessColor mover, const std::array<Offset, N>& offsets,
          std::vector<ChessMove>& out) {
    const int row = square / 8;
    const int col = square % 8;
    for (const Offset& offset : offsets) {
        const int r = row + offset.row;
        const int c = col + offset.col;
        if (onBoard(r, c) && open(board, r * 8 + c, mover)) {
            out.push_back({square, r * 8 + c});
        }
    }
}

// Whether the first piece along the ray is one of `color`'s `a` or `b`.
template <std::size_t N>
bool rayHits(const ChessEngine::Board& board, int square, ChessColor color, const std::array<Offset, N>& rays,
             ChessPieceType a, ChessPieceType b) {
    const int row = square / 8;
    const int col = square % 8;
    for (const Offset& ray : rays) {
        int r = row + ray.row;
        int c = col + ray.col;
        while (onBoard(r, c)) {
            const auto& piece = at(board, r * 8 + c);
            // Any piece ends the ray, so an attacker standing behind another piece does not count.
            if (piece) {
                if (piece->color == color && (piece->type == a || piece->type == b)) {
                    return true;
                }
                break;
            }
            r += ray.row;
            c += ray.col;
        }
    }
    return false;
}

// True when any one offset from `square` holds a `type` piece of `color`; the offset tables are
// symmetric, so this finds the knights and kings that could move onto `square`.
template <std::size_t N>
bool stepHits(const ChessEngine::Board& board, int square, ChessColor color, const std::array<Offset, N>& offsets,
              ChessPieceType type) {
    const int row = square / 8;
    const int col = square % 8;
    for (const Offset& offset : offsets) {
        const int r = row + offset.row;
        const int c = col + offset.col;
        if (onBoard(r, c)) {
            const auto& piece = at(board, r * 8 + c);
            if (piece && piece->color == color && piece->type == type) {
                return true;
            }
        }
    }
    return false;
}

// Whether a piece of `attacker` could move onto `square` (which holds a piece
// of the other colour): the pseudo-moves that end there, walked backwards.
bool attacked(const ChessEngine::Board& board, int square, ChessColor attacker) {
    const int row = square / 8;
    const int col = square % 8;
    // A pawn captures diagonally forward, so it stands one row behind.
    const int pawnRow = attacker == ChessColor::white ? row + 1 : row - 1;
    for (const int dc : {-1, 1}) {
        if (onBoard(pawnRow, col + dc)) {
            const auto& piece = at(board, pawnRow * 8 + col + dc);
            if (piece && piece->color == attacker && piece->type == ChessPieceType::pawn) {
                return true;
            }
        }
    }
    return stepHits(board, square, attacker, kKnightJumps, ChessPieceType::knight) ||
           stepHits(board, square, attacker, kKingSteps, ChessPieceType::king) ||
           rayHits(board, square, attacker, kDiagonals, ChessPieceType::bishop, ChessPieceType::queen) ||
           rayHits(board, square, attacker, kStraights, ChessPieceType::rook, ChessPieceType::queen);
}

int centrality(int square) {
    // 7 − |row − 3.5| − |column − 3.5|, in halves to stay whole.
    const int row = square / 8;
    const int col = square % 8;
    // Example: square 27 (row 3, column 3) gives (14 − 1 − 1) / 2 = 6, and corner square 0 gives
    // (14 − 7 − 7) / 2 = 0.
    return (14 - std::abs(2 * row - 7) - std::abs(2 * col - 7)) / 2;
}

// Indexed by the numeric value of ChessPieceType, so this table must follow the enum's order of
// types.
constexpr std::array<int, 6> kPieceValues{100, 320, 330, 500, 900, 20000};

}  // namespace

ChessEngine::ChessEngine(GameDifficulty difficulty, Opponent opponent)
    : difficulty_(difficulty), opponent_(opponent), board_(initialBoard()) {}

// Black fills squares 0 to 15 and white fills squares 48 to 63; every other square stays empty.
ChessEngine::Board ChessEngine::initialBoard() {
    Board board{};
    for (int col = 0; col < 8; ++col) {
        const auto type = kHomeRow[static_cast<std::size_t>(col)];
        at(board, col) = ChessPiece{ChessColor::black, type};
        at(board, 8 + col) = ChessPiece{ChessColor::black, ChessPieceType::pawn};
        at(board, 48 + col) = ChessPiece{ChessColor::white, ChessPieceType::pawn};
        at(board, 56 + col) = ChessPiece{ChessColor::white, type};
    }
    return board;
}

// Lists a piece's moves without regard to its own king and appends them to `out`; an empty square
// adds nothing.
void ChessEngine::pseudoMoves(const Board& board, int square, std::vector<ChessMove>& out) {
    const auto& piece = at(board, square);
    if (!piece) {
        return;
    }
    const ChessColor mover = piece->color;
    switch (piece->type) {
    case ChessPieceType::pawn: {
        const int row = square / 8;
        const int col = square % 8;
        const int forward = mover == ChessColor::white ? -1 : 1;
        const int startRow = mover == ChessColor::white ? 6 : 1;
        const int ahead = row + forward;
        if (ahead >= 0 && ahead < 8 && !at(board, ahead * 8 + col)) {
            out.push_back({square, ahead * 8 + col});
            const int twoAhead = ahead + forward;
            // The double step needs both squares empty, which the nesting under the single step
            // ensures, and from the start row it stays on the board: white goes from row 6 to row
            // 4.
            if (row == startRow && !at(board, twoAhead * 8 + col)) {
                out.push_back({square, twoAhead * 8 + col});
            }
        }
        for (const int dc : {-1, 1}) {
            if (onBoard(ahead, col + dc)) {
                const auto& target = at(board, ahead * 8 + col + dc);
                if (target && target->color != mover) {
                    out.push_back({square, ahead * 8 + col + dc});
                }
            }
        }
        break;
    }
    case ChessPieceType::knight:
        step(board, square, mover, kKnightJumps, out);
        break;
    case ChessPieceType::bishop:
        slide(board, square, mover, kDiagonals, out);
        break;
    case ChessPieceType::rook:
        slide(board, square, mover, kStraights, out);
        break;
    case ChessPieceType::queen:
        slide(board, square, mover, kDiagonals, out);
        slide(board, square, mover, kStraights, out);
        break;
    case ChessPieceType::king:
        step(board, square, mover, kKingSteps, out);
        break;
    }
}

// Finds the first king of `color` and asks whether the other side attacks it; a board without that
// king counts as in check, so such a side has no legal move.
bool ChessEngine::inCheck(const Board& board, ChessColor color) {
    for (int square = 0; square < kSquares; ++square) {
        const auto& piece = at(board, square);
        if (piece && piece->color == color && piece->type == ChessPieceType::king) {
            return attacked(board, square, opposite(color));
        }
    }
    return true;
}

void ChessEngine::legalMoves(const Board& board, int square, std::vector<ChessMove>& out) {
    const auto& piece = at(board, square);
    if (!piece) {
        return;
    }
    // Moves already in `out` are kept; the new ones are filtered in place from index `first`, each
    // tested on a full copy of the board.
    const std::size_t first = out.size();
    pseudoMoves(board, square, out);
    // Keep the moves after which the mover's king is not in check, in order.
    std::size_t kept = first;
    for (std::size_t i = first; i < out.size(); ++i) {
        Board after = board;
        applyRaw(after, out[i]);
        if (!inCheck(after, piece->color)) {
            out[kept++] = out[i];
        }
    }
    out.resize(kept);
}

void ChessEngine::allLegal(const Board& board, ChessColor color, std::vector<ChessMove>& out) {
    for (int square = 0; square < kSquares; ++square) {
        const auto& piece = at(board, square);
        if (piece && piece->color == color) {
            legalMoves(board, square, out);
        }
    }
}

// Makes no checks: whatever stands on `to` is overwritten, which is how captures happen, and a
// pawn reaching row 0 or 7 always becomes a queen.
void ChessEngine::applyRaw(Board& board, ChessMove move) {
    auto piece = at(board, move.from);
    at(board, move.from).reset();
    const int row = move.to / 8;
    if (piece && piece->type == ChessPieceType::pawn && (row == 0 || row == 7)) {
        piece->type = ChessPieceType::queen;
    }
    at(board, move.to) = piece;
}

std::vector<ChessMove> ChessEngine::legalMovesFor(int square) const {
    std::vector<ChessMove> moves;
    // An out-of-range square, an empty square or a piece of the side not to move yields no moves.
    if (square < 0 || square >= kSquares) {
        return moves;
    }
    const auto& piece = at(board_, square);
    if (!piece || piece->color != turn_) {
        return moves;
    }
    legalMoves(board_, square, moves);
    return moves;
}

std::vector<ChessMove> ChessEngine::allLegalMoves(ChessColor color) const {
    std::vector<ChessMove> moves;
    allLegal(board_, color, moves);
    return moves;
}

bool ChessEngine::isKingInCheck(ChessColor color) const { return inCheck(board_, color); }

bool ChessEngine::makeMove(ChessMove move) {
    if (isOver()) {
        return false;
    }
    const auto legal = legalMovesFor(move.from);
    // The whole move is compared, so it must equal one of the generated moves exactly.
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) {
        return false;
    }
    applyRaw(board_, move);
    turn_ = opposite(turn_);
    std::vector<ChessMove> replies;
    // The loop stops at the first square whose piece has a legal reply, because only whether any
    // reply exists matters here.
    for (int square = 0; square < kSquares && replies.empty(); ++square) {
        const auto& piece = at(board_, square);
        if (piece && piece->color == turn_) {
            legalMoves(board_, square, replies);
        }
    }
    // With no reply, the side to move is checkmated if it is in check; otherwise the game is a
    // stalemate draw.
    if (replies.empty()) {
        if (inCheck(board_, turn_)) {
            winner_ = opposite(turn_);
        } else {
            isDraw_ = true;
        }
    }
    return true;
}

// The position is not checked, and any earlier result is cleared so play resumes.
void ChessEngine::setPosition(const Board& board, ChessColor turn) {
    board_ = board;
    turn_ = turn;
    winner_.reset();
    isDraw_ = false;
}

int ChessEngine::evaluate(const Board& board, ChessColor color) {
    int score = 0;
    for (int square = 0; square < kSquares; ++square) {
        const auto& piece = at(board, square);
        if (!piece) {
            continue;
        }
        // The score is material plus four points per centrality step, counted for `color` and
        // against its opponent: a white knight on square 35 (row 4, column 3) adds 320 + 4 × 6 =
        // 344 for white. The kings' 20000 cancel out while both are on the board.
        const int value = kPieceValues[static_cast<std::size_t>(piece->type)] + 4 * centrality(square);
        score += piece->color == color ? value : -value;
    }
    return score;
}

int ChessEngine::searchDepth(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return 0;
    case GameDifficulty::normal:
    case GameDifficulty::hard:
        return 2;
    case GameDifficulty::expert:
        return 3;
    }
    return 2;
}

// Scores `board` from `color`'s side by searching `depth` plies inside an alpha-beta window, and
// returns the best score found even when it falls outside the window.
int ChessEngine::negamax(const Board& board, ChessColor color, int depth, int alpha, int beta) {
    if (depth == 0) {
        return evaluate(board, color);
    }
    std::vector<ChessMove> moves;
    moves.reserve(48);
    allLegal(board, color, moves);
    if (moves.empty()) {
        // Checkmate scores −(kMateScore + depth), so a mate found with more depth left, that is
        // sooner, weighs more; stalemate scores 0.
        return inCheck(board, color) ? -(kMateScore + depth) : 0;
    }
    int best = -kInfinity;
    for (const ChessMove& move : moves) {
        Board after = board;
        applyRaw(after, move);
        const int score = -negamax(after, opposite(color), depth - 1, -beta, -alpha);
        best = std::max(best, score);
        alpha = std::max(alpha, score);
        // Once alpha reaches beta the opponent will avoid this line, so the remaining moves are
        // skipped.
        if (alpha >= beta) {
            break;
        }
    }
    return best;
}

std::optional<ChessMove> ChessEngine::computeBestMove(const Board& board, GameDifficulty difficulty) {
    std::vector<ChessMove> moves;
    allLegal(board, ChessColor::black, moves);
    if (moves.empty()) {
        return std::nullopt;
    }
    if (difficulty == GameDifficulty::easy) {
        // Easy skips the search; a fresh default generator is made on each call, since the engine
        // holds no seed.
        SeededRandom random;
        return moves[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(moves.size())))];
    }
    const int depth = searchDepth(difficulty);
    ChessMove bestMove = moves.front();
    int bestScore = -kInfinity;
    for (const ChessMove& move : moves) {
        Board after = board;
        applyRaw(after, move);
        // Each root move gets a full window and depth − 1 further plies; with depth 2 that covers
        // black's move, every white reply and an evaluation. Only a strictly better score replaces
        // the best, so ties keep the earliest move in square order.
        const int score = -negamax(after, ChessColor::white, depth - 1, -kInfinity, kInfinity);
        if (score > bestScore) {
            bestScore = score;
            bestMove = move;
        }
    }
    return bestMove;
}

bool ChessEngine::computerToMove() const {
    return opponent_ == Opponent::computer && !isOver() && turn_ == ChessColor::black;
}

// A move computed earlier is played only if it is still the computer's turn and the move is legal
// in the current position.
bool ChessEngine::playComputerMove(const std::optional<ChessMove>& move) {
    return move && computerToMove() && makeMove(*move);
}

GameOutcome ChessEngine::outcome() const {
    // White's win is passed as the winning flag, and a stalemate is reported as a draw.
    return duelOutcome(isOver(), isDraw_, winner_ == ChessColor::white, opponent_, kScores);
}

}  // namespace tolvaren
