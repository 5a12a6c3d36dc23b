#pragma once

#include "core/registry/game_difficulty.h"
#include "games/common/rules/game_outcome.h"

#include <array>
#include <optional>
#include <vector>

namespace tolvaren {

enum class ChessColor { white, black };

// In this order; the order is part of the rules (it fixes move generation).
enum class ChessPieceType { pawn, knight, bishop, rook, queen, king };

struct ChessPiece {
    ChessColor color = ChessColor::white;
    ChessPieceType type = ChessPieceType::pawn;
    friend bool operator==(const ChessPiece&, const ChessPiece&) = default;
};

// Squares are row × 8 + column; row 0 is the top row and black's home row.
struct ChessMove {
    int from = 0;
    int to = 0;
    friend bool operator==(const ChessMove&, const ChessMove&) = default;
};

constexpr ChessColor opposite(ChessColor color) {
    return color == ChessColor::white ? ChessColor::black : ChessColor::white;
}

// One game of chess without castling and without en passant: a pawn that
// reaches the last row always becomes a queen, and the game ends only by
// checkmate (winner) or stalemate (isDraw). White moves first and moves up
// the board (row − 1); the computer always plays black.
//
// Moves are generated square by square from 0 to 63 and, per piece, in a
// fixed order; the computer's search walks them in that order, so the order
// decides between moves of equal score. A copyable value.
//
// The end records, against the computer, 1000 won, 100 lost or 300 for a
// stalemate; between two players every mate is won with 1000.
class ChessEngine {
public:
    static constexpr int kSquares = 64;
    using Board = std::array<std::optional<ChessPiece>, kSquares>;
    static constexpr DuelScores kScores{1000, 100, 300};

    // The computer's search of one position: it holds copies only and uses
    // nothing else, so any thread may run it.
    struct ComputerSearch {
        Board board;
        GameDifficulty difficulty = GameDifficulty::normal;
        std::optional<ChessMove> operator()() const { return computeBestMove(board, difficulty); }
    };

    // The start position, white to move.
    explicit ChessEngine(GameDifficulty difficulty = GameDifficulty::normal, Opponent opponent = Opponent::computer);

    static Board initialBoard();

    GameDifficulty difficulty() const { return difficulty_; }
    const Board& board() const { return board_; }
    ChessColor turn() const { return turn_; }
    // The side that gave mate, once one has.
    std::optional<ChessColor> winner() const { return winner_; }
    bool isDraw() const { return isDraw_; }
    bool isOver() const { return winner_.has_value() || isDraw_; }
    // Playing, or the end with the score it records.
    GameOutcome outcome() const;
    Opponent opponent() const { return opponent_; }

    // The legal moves of the piece on `square`; empty for a square off the
    // board, an empty square or a piece of the side not to move.
    std::vector<ChessMove> legalMovesFor(int square) const;
    // Every legal move of `color`, as if it were to move.
    std::vector<ChessMove> allLegalMoves(ChessColor color) const;
    // Whether a piece of the other colour could move onto this colour's
    // king; a colour without a king counts as in check.
    bool isKingInCheck(ChessColor color) const;
    // Plays a legal move of the side to move and ends the game when the
    // other side is left without a move; false, with nothing changed, when
    // the game is over or the move is not legal.
    bool makeMove(ChessMove move);

    // Whether the computer is to move: against the computer, black to move
    // in a running game.
    bool computerToMove() const;
    // What a worker runs for the computer's move in the current position.
    ComputerSearch computerSearch() const { return {board_, difficulty_}; }
    // Plays the computer's answer while the computer is to move; false, with
    // nothing changed, for none or a move that is not legal.
    bool playComputerMove(const std::optional<ChessMove>& move);

    // Sets a position and the side to move; the game runs again.
    void setPosition(const Board& board, ChessColor turn);

    // Black's move in `board`: random on easy, otherwise a negamax search
    // of 2 (normal, hard) or 3 (expert) half-moves. None when black cannot
    // move. Uses nothing but its arguments, so any thread may run it.
    static std::optional<ChessMove> computeBestMove(const Board& board, GameDifficulty difficulty);
    // Material and centrality of `board` from `color`'s side.
    static int evaluate(const Board& board, ChessColor color);
    static int searchDepth(GameDifficulty difficulty);

    static constexpr int kMateScore = 90000;
    static constexpr int kInfinity = 1000000;

private:
    static void pseudoMoves(const Board& board, int square, std::vector<ChessMove>& out);
    static void legalMoves(const Board& board, int square, std::vector<ChessMove>& out);
    static void allLegal(const Board& board, ChessColor color, std::vector<ChessMove>& out);
    static bool inCheck(const Board& board, ChessColor color);
    static void applyRaw(Board& board, ChessMove move);
    static int negamax(const Board& board, ChessColor color, int depth, int alpha, int beta);

    GameDifficulty difficulty_;
    Opponent opponent_;
    Board board_{};
    ChessColor turn_ = ChessColor::white;
    std::optional<ChessColor> winner_;
    bool isDraw_ = false;
};

}  // namespace tolvaren
