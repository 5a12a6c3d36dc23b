#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/game_outcome.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tolvaren {

struct GomokuPoint {
    int row = 0;
    int col = 0;
    friend bool operator==(const GomokuPoint&, const GomokuPoint&) = default;
};

// Five in a row on a 15 × 15 board. Black (1) plays first, white (2) is the
// computer or the second player; the first line of five or more stones of
// one colour wins, a full board without one is a draw. The computer scores
// every empty point near the stones for attack (weighted 1.1) and defence
// and adds a small random part that only separates near-equal points.
// The end records 800 won, 100 lost or 200 drawn; between two players every
// decided game is won.
class GomokuEngine {
public:
    static constexpr int kSize = 15;
    static constexpr int kCells = kSize * kSize;
    static constexpr int kEmpty = 0;
    static constexpr int kBlack = 1;
    static constexpr int kWhite = 2;
    static constexpr int kDraw = 3;
    // The chance of a random candidate on easy.
    static constexpr double kEasyRandomShare = 0.45;
    static constexpr DuelScores kScores{800, 100, 200};

    // An unseeded generator when there is no seed.
    GomokuEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed,
                 Opponent opponent = Opponent::computer);

    // Lays a stone of the side to play; false (nothing changed) when the game
    // is over, the point is off the board or taken.
    bool play(int row, int col);
    // The computer's point for white; none once the game is over.
    std::optional<GomokuPoint> pickAiMove();
    // Against the computer, with white to play in a running game: lays the
    // computer's stone. False when it is not the computer's turn.
    bool playComputerTurn();

    // The value of a stone of `color` on the point: per direction, the line
    // it would make (count, open ends) scored 100000 for five or more, 15000
    // for an open four, 3000 a four open at one end, 2000 an open three, 300
    // a three open at one end, 120 an open two.
    int scoreCell(int row, int col, int color) const;
    // Whether the stone at the point makes a line of five or more of `color`.
    bool checkWin(int row, int col, int color) const;

    int cell(int row, int col) const { return cells_[static_cast<std::size_t>(row * kSize + col)]; }
    const std::array<std::uint8_t, kCells>& cells() const { return cells_; }
    int current() const { return current_; }
    // 0 while playing; kBlack or kWhite the colour that made five; kDraw.
    int result() const { return result_; }
    bool isOver() const { return result_ != 0; }
    // Playing, or the end with the score it records.
    GameOutcome outcome() const;
    Opponent opponent() const { return opponent_; }
    std::optional<int> lastMove() const { return lastMove_; }
    GameDifficulty difficulty() const { return difficulty_; }

    // Sets a position directly (tests and benchmarks): the cells, the side to play.
    void setPosition(const std::array<std::uint8_t, kCells>& cells, int current);

private:
    static bool onBoard(int row, int col) { return row >= 0 && row < kSize && col >= 0 && col < kSize; }
    // Consecutive stones of `color` from the point outwards along (dr, dc).
    int run(int row, int col, int dr, int dc, int color) const;

    GameDifficulty difficulty_;
    Opponent opponent_;
    SeededRandom random_;
    std::array<std::uint8_t, kCells> cells_{};
    int current_ = kBlack;
    int result_ = 0;
    std::optional<int> lastMove_;
};

}  // namespace tolvaren
