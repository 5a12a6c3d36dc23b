#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/game_outcome.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// One move: from a square to a square and, for a capture, the square of the
// piece it takes.
struct CheckerMove {
    int fromRow = 0;
    int fromCol = 0;
    int toRow = 0;
    int toCol = 0;
    std::optional<int> capturedRow;
    std::optional<int> capturedCol;

    bool isCapture() const { return capturedRow.has_value(); }
    friend bool operator==(const CheckerMove&, const CheckerMove&) = default;
};

// Checkers on 8 × 8: the bottom side (1, red men; 2 its kings) moves first,
// the top side (-1, dark men; -2 its kings) is the computer or the second
// player. Men move and capture one step forwards, kings one step in all four
// diagonals. A capture is compulsory and ends the turn (there are no
// multiple jumps); a man reaching the far row is crowned and the turn passes.
// A side with no legal move (or no piece) loses. The end records 800 won or
// 100 lost; between two players every end is won.
class CheckersEngine {
public:
    static constexpr int kSize = 8;
    static constexpr int kBottom = 1;
    static constexpr int kTop = -1;
    static constexpr int kBottomMan = 1;
    static constexpr int kBottomKing = 2;
    static constexpr int kTopMan = -1;
    static constexpr int kTopKing = -2;

    using Board = std::array<std::array<std::int8_t, kSize>, kSize>;
    static constexpr DuelScores kScores{800, 100, 0};

    // An unseeded generator (used by easy only) when there is no seed.
    CheckersEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed,
                   Opponent opponent = Opponent::computer);

    // The moves of `side` in scan order (rows, then columns, then
    // directions): only the captures when there is one, else the plain moves.
    std::vector<CheckerMove> legalMoves(int side) const;
    // Plays the legal move of the side to move with the same start and
    // destination; false (nothing changed) when the game is over or there is none.
    bool applyMove(const CheckerMove& move);
    // The computer's move for the top side; none when it has no move.
    std::optional<CheckerMove> pickAiMove();
    // Against the computer, with the top side to move in a running game:
    // plays the computer's move. False when it is not the computer's turn.
    bool playComputerTurn();

    int cell(int row, int col) const { return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    const Board& board() const { return board_; }
    int turn() const { return turn_; }
    // 0 while playing; otherwise the side (kBottom or kTop) that has won.
    int winner() const { return winner_; }
    bool isOver() const { return winner_ != 0; }
    // Playing, or the end with the score it records.
    GameOutcome outcome() const;
    Opponent opponent() const { return opponent_; }
    GameDifficulty difficulty() const { return difficulty_; }

    // Sets a position directly (tests and benchmarks); the game runs again.
    void setPosition(const Board& board, int turn);

private:
    static bool onBoard(int row, int col) { return row >= 0 && row < kSize && col >= 0 && col < kSize; }
    void setup();

    GameDifficulty difficulty_;
    Opponent opponent_;
    SeededRandom random_;
    Board board_{};
    int turn_ = kBottom;
    int winner_ = 0;
};

}  // namespace tolvaren
