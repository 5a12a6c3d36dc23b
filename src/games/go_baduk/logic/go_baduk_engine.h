#pragma once

#include "core/random/seeded_random.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace tolvaren {

// Short go on a 9 × 9 board against the computer: the player lays black
// stones, the computer answers each at once with a white stone. Groups
// without a liberty are captured; no suicide unless it captures, no ko, no
// passing, no territory. The game ends when a side has captured 5 stones,
// the player has laid 40, or the computer finds no legal point; then twice
// the captures plus the stones on the board decide (a tie is the player's).
//
// The generator is seeded once; `reset` goes on with its sequence.
class GoBadukEngine {
public:
    static constexpr int kSize = 9;
    static constexpr int kEmpty = 0;
    static constexpr int kBlack = 1;
    static constexpr int kWhite = 2;
    static constexpr int kCapturesToEnd = 5;
    static constexpr int kStonesToEnd = 40;
    static constexpr int kCaptureScore = 120;
    static constexpr int kStoneScore = 20;
    static constexpr int kWinBonus = 400;

    using Board = std::array<std::array<int, kSize>, kSize>;
    struct Point {
        int row = 0;
        int col = 0;
        bool operator==(const Point&) const = default;
    };

    explicit GoBadukEngine(std::uint64_t seed);

    void reset();

    // The player's stone and, unless the game ends with it, the computer's
    // answer. False, with nothing changed, after the end, off the board, on a
    // taken point, or for a stone that would have no liberty and capture nothing.
    bool playHuman(int row, int col);

    const Board& board() const { return board_; }
    int at(int row, int col) const { return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    int blackCaptures() const { return blackCaptures_; }
    int whiteCaptures() const { return whiteCaptures_; }
    int moves() const { return moves_; }
    int score() const { return score_; }
    // 0 while playing, 1 won, 2 lost.
    int result() const { return result_; }

    // The stones of the group at (row, col) and its distinct liberties.
    std::pair<std::vector<Point>, int> groupAndLiberties(int row, int col) const;

    // Puts a stone of `color` for a test position, bypassing the rules.
    void setStoneForTest(int row, int col, int color) { cell(row, col) = color; }
    // Sets the counters for a test position.
    void setCountersForTest(int blackCaptures, int whiteCaptures, int moves) {
        blackCaptures_ = blackCaptures;
        whiteCaptures_ = whiteCaptures;
        moves_ = moves;
    }
    // The computer's move now (for the benchmark and tests).
    void aiTurnForTest() { aiTurn(); }

private:
    static bool onBoard(int row, int col) { return row >= 0 && row < kSize && col >= 0 && col < kSize; }
    int& cell(int row, int col) { return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    // Up to four neighbours in the order up, down, left, right; returns how many.
    static int neighbors(int row, int col, std::array<Point, 4>& out);
    // The stones captured, or -1 when the point is refused.
    int tryPlace(int row, int col, int color);
    void aiTurn();
    void finishByScore();

    SeededRandom random_;
    Board board_{};
    int blackCaptures_ = 0;
    int whiteCaptures_ = 0;
    int moves_ = 0;
    int score_ = 0;
    int result_ = 0;
};

}  // namespace tolvaren
