#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/game_outcome.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tolvaren {

// Four in a row on 6 rows × 7 columns: discs drop to the lowest free cell of
// a column and four of one colour in a line win; a full board without one is
// a draw. Red (1) moves first; yellow (2) is the computer or the second
// player. The computer plays a random open column on easy; otherwise the
// first column that wins, else the first that blocks red's win, else the one
// nearest the centre (3, 2, 4, 1, 5, 0, 6), with no further look-ahead.
// The end records 600 won, 80 lost or 200 drawn; between two players every
// decided game is won.
class FourInARowEngine {
public:
    static constexpr int kRows = 6;
    static constexpr int kCols = 7;
    static constexpr int kEmpty = 0;
    static constexpr int kRed = 1;
    static constexpr int kYellow = 2;
    static constexpr int kDraw = 3;

    using Board = std::array<std::array<std::uint8_t, kCols>, kRows>;
    static constexpr DuelScores kScores{600, 80, 200};

    // An unseeded generator (used by easy only) when there is no seed.
    FourInARowEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed,
                     Opponent opponent = Opponent::computer);

    // Whether the game runs and the column is on the board with room at the top.
    bool canDrop(int col) const;
    // Drops a disc of the side to move; the row it landed on, or -1 (nothing
    // changed) when canDrop is false.
    int drop(int col);
    // The computer's column for yellow, or -1 when no column is open.
    int pickAiColumn();
    // Against the computer, with yellow to move in a running game: drops the
    // computer's disc. False when it is not the computer's turn.
    bool playComputerTurn();

    // Whether the disc of `player` on (row, col) stands in a line of four.
    bool checkWin(int row, int col, int player) const;
    // Whether a disc of `player` dropped into the column would make four.
    bool wouldWin(int col, int player);

    int cell(int row, int col) const { return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    const Board& board() const { return board_; }
    int currentPlayer() const { return currentPlayer_; }
    // 0 while playing; kRed or kYellow the winner; kDraw a full board.
    int winner() const { return winner_; }
    bool isOver() const { return winner_ != 0; }
    // Playing, or the end with the score it records.
    GameOutcome outcome() const;
    Opponent opponent() const { return opponent_; }
    GameDifficulty difficulty() const { return difficulty_; }

    // Sets a position directly (tests and benchmarks); the game runs again.
    void setPosition(const Board& board, int currentPlayer);

private:
    // The lowest empty row of the column, or -1 when it is full.
    int landingRow(int col) const;

    GameDifficulty difficulty_;
    Opponent opponent_;
    SeededRandom random_;
    Board board_{};
    int currentPlayer_ = kRed;
    int winner_ = 0;
};

}  // namespace tolvaren
