#pragma once

#include "core/random/seeded_random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

enum class XqPieceType { general, advisor, elephant, horse, chariot, cannon, soldier };

struct XqPiece {
    XqPieceType type = XqPieceType::soldier;
    bool isRed = true;
    friend bool operator==(const XqPiece&, const XqPiece&) = default;
};

struct XqPos {
    int row = 0;
    int col = 0;
    friend bool operator==(const XqPos&, const XqPos&) = default;
};

// Xiangqi on the 9 × 10 board: the player has red (rows 5 to 9, moving
// first), the computer black (rows 0 to 4). Moves follow the palace, river,
// elephant-eye, horse-leg and cannon-screen rules; there is no rule of
// check, so a general may be left attacked and the game ends when a general
// is taken (the turn does not pass) or when black has no move (red wins).
//
// The computer answers each red move at once: every black move gets the
// value of the piece it takes, one draw below 15 and 10 for a forward step,
// and the highest total is played (ties go to the first in scan order).
class XiangqiEngine {
public:
    static constexpr int kRows = 10;
    static constexpr int kCols = 9;
    // Added to the player's score for taking the black general or when black has no move.
    static constexpr int kVictoryBonus = 600;
    static constexpr int kAiRandomBound = 15;
    static constexpr int kAiForwardBonus = 10;

    using Board = std::array<std::array<std::optional<XqPiece>, kCols>, kRows>;

    explicit XiangqiEngine(std::uint64_t seed);

    // The start position, red to move; the generator goes on with its sequence.
    void reset();

    // The player's tap: picks up a red piece, or moves the picked-up piece to
    // one of its targets and lets black answer. False when the game is over,
    // the position is off the board, or the tap only clears the selection.
    bool tapCell(int row, int col);

    // The destinations of the piece on the position in generation order;
    // empty for an empty or off-board position.
    std::vector<XqPos> getLegalMoves(int row, int col) const;
    // The same, appended to `out`.
    void appendLegalMoves(int row, int col, std::vector<XqPos>& out) const;

    // Black's greedy move (scans rows 0 to 9, columns 0 to 8). When black has
    // no move, red wins with the victory bonus.
    void aiMove();

    static int pieceValue(XqPieceType type);
    static bool onBoard(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kCols; }

    const Board& board() const { return board_; }
    std::optional<XqPiece> pieceAt(int row, int col) const;
    bool redTurn() const { return redTurn_; }
    const std::optional<XqPos>& selected() const { return selected_; }
    const std::vector<XqPos>& targets() const { return targets_; }
    // 0 while playing, 1 when red has won, 2 when black has won.
    int winner() const { return winner_; }
    int score() const { return score_; }
    int moveCount() const { return moveCount_; }

    // Sets a position directly (tests and benchmarks); clears the selection.
    void setPosition(const Board& board, bool redTurn);

private:
    void executeMove(int fromRow, int fromCol, int toRow, int toCol);
    void placeBackRow(int row, bool isRed);
    void clearSelection();
    // On the board and empty or holding a piece of the other colour.
    bool canLand(int row, int col, bool isRed) const;

    SeededRandom random_;
    Board board_{};
    bool redTurn_ = true;
    std::optional<XqPos> selected_;
    std::vector<XqPos> targets_;
    int winner_ = 0;
    int score_ = 0;
    int moveCount_ = 0;
};

}  // namespace tolvaren
