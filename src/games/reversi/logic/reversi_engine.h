#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/game_outcome.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

struct ReversiSquare {
    int row = 0;
    int col = 0;
    friend bool operator==(const ReversiSquare&, const ReversiSquare&) = default;
};

// Reversi on 8 × 8: black (1) moves first, white (2) is the computer or the
// second player. A move must turn at least one disc; a side without a move
// passes automatically, and when neither side can move the game ends by
// disc count. The computer plays a random legal move on easy, otherwise the
// move with the highest square weight plus twice the discs it turns (the
// first in row-major order among equals). Black's score is 10 per black
// disc while the game runs; the end records 20 per black disc, won or lost
// (between two players every decided game is won), and 15 per black disc
// for a draw.
class ReversiEngine {
public:
    static constexpr int kSize = 8;
    static constexpr int kEmpty = 0;
    static constexpr int kBlack = 1;
    static constexpr int kWhite = 2;
    static constexpr int kDraw = 3;
    static constexpr int kPointsPerDisc = 10;
    static constexpr int kEndPointsPerDisc = 20;
    static constexpr int kDrawPointsPerDisc = 15;

    using Board = std::array<std::array<std::uint8_t, kSize>, kSize>;

    // An unseeded generator (used by easy only) when there is no seed.
    ReversiEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed,
                  Opponent opponent = Opponent::computer);

    int countDiscs(int player) const;
    // The discs a disc of `player` at the square would turn, nearest first
    // per direction; empty when the square is off the board, taken or turns nothing.
    std::vector<ReversiSquare> flippedBy(int row, int col, int player) const;
    // The squares that turn something, in row-major order.
    std::vector<ReversiSquare> legalMoves(int player) const;
    bool hasLegalMove(int player) const;
    // Plays a disc of the side to move, then passes the turn (or not, when
    // the other side cannot move) or ends the game; false when refused.
    bool play(int row, int col);
    // The computer's move for white; none when white cannot move.
    std::optional<ReversiSquare> pickAiMove();
    // Against the computer, with white to move in a running game: plays the
    // computer's disc. False when it is not the computer's turn; white keeps
    // the turn while black must pass, so call it until it returns false.
    bool playComputerMove();

    // The computer's weight of a square.
    static int squareWeight(int row, int col);

    int cell(int row, int col) const { return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    const Board& board() const { return board_; }
    int currentPlayer() const { return currentPlayer_; }
    // 0 while playing; kBlack or kWhite the winner, kDraw equal counts.
    int winner() const { return winner_; }
    bool isOver() const { return winner_ != 0; }
    // Black's score while the game runs.
    int score() const { return countDiscs(kBlack) * kPointsPerDisc; }
    // Playing, or the end with the score it records.
    GameOutcome outcome() const;
    Opponent opponent() const { return opponent_; }
    GameDifficulty difficulty() const { return difficulty_; }

    // Sets a position directly (tests and benchmarks); the game runs again.
    void setPosition(const Board& board, int currentPlayer);

private:
    static bool onBoard(int row, int col) { return row >= 0 && row < kSize && col >= 0 && col < kSize; }
    // Whether flippedBy would be non-empty, without collecting the discs.
    bool turnsAny(int row, int col, int player) const;

    GameDifficulty difficulty_;
    Opponent opponent_;
    SeededRandom random_;
    Board board_{};
    int currentPlayer_ = kBlack;
    int winner_ = 0;
};

}  // namespace tolvaren
