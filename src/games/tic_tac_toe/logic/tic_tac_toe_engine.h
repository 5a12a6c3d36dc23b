#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/game_outcome.h"

#include <array>
#include <cstdint>

namespace tolvaren {

// Tic-tac-toe on cells 0 to 8, row by row. X (1) moves first; O (2) is the
// computer or the second player. The computer searches the whole remaining
// game tree with plain minimax (a win +10, a loss -10, no depth term); it
// plays a random cell instead on easy always and on normal 45 % of the time,
// and never on hard and expert, where it cannot lose. The end records 500
// won, 50 lost or 150 drawn; between two players every decided game is won.
class TicTacToeEngine {
public:
    static constexpr int kCells = 9;
    static constexpr int kEmpty = 0;
    static constexpr int kX = 1;
    static constexpr int kO = 2;
    static constexpr int kDraw = 3;
    static constexpr double kNormalRandomShare = 0.45;
    static constexpr DuelScores kScores{500, 50, 150};

    using Board = std::array<std::uint8_t, kCells>;
    // The winning lines in the order they are tested.
    static constexpr std::array<std::array<int, 3>, 8> kLines{
        {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

    // Its generator is never seeded.
    explicit TicTacToeEngine(GameDifficulty difficulty, Opponent opponent = Opponent::computer);

    // Places the mark of the side to move; false (nothing changed) when the
    // game is over, the index is off the board or the cell is taken.
    bool play(int index);
    // The computer's cell for O, or -1 when no cell is empty.
    int pickAiMove();
    // Against the computer, with O to move in a running game: places the
    // computer's cell. False when it is not the computer's turn.
    bool playComputerTurn();

    // The owner of the first full line; else 0 while a cell is empty; else kDraw.
    static int evaluateWinner(const Board& board);
    // The value of the board for O (+10 O wins, -10 X wins, 0 draw) with
    // best play from both sides; O to move when `maximizing`. Cells are
    // set and cleared in place, so the board is as before on return.
    static int minimax(Board& board, bool maximizing);

    int cell(int index) const { return board_[static_cast<std::size_t>(index)]; }
    const Board& board() const { return board_; }
    int currentPlayer() const { return currentPlayer_; }
    // 0 while playing; kX or kO the winner; kDraw.
    int winner() const { return winner_; }
    bool isOver() const { return winner_ != 0; }
    // Playing, or the end with the score it records.
    GameOutcome outcome() const;
    Opponent opponent() const { return opponent_; }
    GameDifficulty difficulty() const { return difficulty_; }

private:
    GameDifficulty difficulty_;
    Opponent opponent_;
    SeededRandom random_;
    Board board_{};
    int currentPlayer_ = kX;
    int winner_ = 0;
};

}  // namespace tolvaren
