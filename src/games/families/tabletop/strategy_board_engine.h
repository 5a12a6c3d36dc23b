#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvaren {

// The rule set of a strategy board.
enum class StrategyBoardMode { connectN, territoryCapture };

// The settings of one strategy board variant. Colours are 0xAARRGGBB; icons
// are names of the rounded icon set.
struct StrategyBoardConfig {
    int size = 6;
    int connectTarget = 4;  // 0 in territory capture
    StrategyBoardMode mode = StrategyBoardMode::connectN;
    std::uint32_t boardColor = 0xFF1E293B;
    std::uint32_t p1Color = 0xFFFFD740;
    std::uint32_t p2Color = 0xFF40C4FF;
    std::string p1Icon = "star_rounded";
    std::string p2Icon = "circle_rounded";
};

// A placement game on size × size cells, the player (1) against the
// computer (2), which answers every accepted move at once:
// - connect: `connectTarget` in a row, column or diagonal wins; a full board
//   without a line is a draw;
// - capture: the corners start 2 : 2; a piece turns the opposing pieces of
//   its eight neighbours (one ring, no chains); a full board is counted.
// The player scores 25 a move and 400 for a win. The computer in capture
// takes the empty cell next to the most player pieces; in connect it wins,
// else blocks, else draws one of the three empty cells nearest the middle.
// That draw is the only one of the generator.
class StrategyBoardEngine {
public:
    static constexpr int kMovePoints = 25;
    static constexpr int kWinPoints = 400;
    enum Result { running = 0, playerWon = 1, computerWon = 2, draw = 3 };

    StrategyBoardEngine(StrategyBoardConfig config, std::uint64_t seed, bool vsAi = true);

    void reset();
    // The player's move and the computer's answer; false when refused (after
    // the end, off the board or on a taken cell), and nothing changes.
    bool play(int row, int col);

    const StrategyBoardConfig& config() const { return config_; }
    bool vsAi() const { return vsAi_; }
    int size() const { return size_; }
    int cell(int row, int col) const { return board_[static_cast<std::size_t>(row * size_ + col)]; }
    int currentPlayer() const { return currentPlayer_; }
    int result() const { return result_; }
    int score() const { return score_; }
    int moves() const { return moves_; }
    int count(int player) const;
    // The computer's last cell (none before its first move of the game).
    std::optional<std::pair<int, int>> lastAiMove() const { return lastAiMove_; }

    // Test hook: a position, row by row (0 empty, 1 player, 2 computer).
    void setBoardForTest(const std::vector<int>& cells);

private:
    int& at(int row, int col) { return board_[static_cast<std::size_t>(row * size_ + col)]; }
    void applyMove(int row, int col, int player);
    bool hasConnectN(int player) const;
    void evaluateEnd();
    void aiMove();
    std::optional<int> completingCell(const std::vector<int>& empty, int player);

    StrategyBoardConfig config_;
    bool vsAi_;
    int size_;
    SeededRandom random_;
    std::vector<int> board_;
    int currentPlayer_ = 1;
    int result_ = running;
    int score_ = 0;
    int moves_ = 0;
    std::optional<std::pair<int, int>> lastAiMove_;
};

}  // namespace tolvaren
