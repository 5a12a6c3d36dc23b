#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvaren {

// The rule set of a logic grid.
enum class LogicGridMode { latinNumbers, binaryClues };

// The settings of one logic grid variant. Colours are 0xAARRGGBB; the icon
// is a name of the rounded icon set.
struct LogicGridConfig {
    int size = 5;
    LogicGridMode mode = LogicGridMode::latinNumbers;
    std::uint32_t accentColor = 0xFF6366F1;
    std::string icon = "circle_rounded";
    double clueRatio = 0.45;  // chance that a latin cell is given
    bool showDiagonalHighlight = false;
};

// Logic grid rules:
// - latin numbers: fill the square so that every row and column holds 1..n
//   once; some cells are given. A correct entry scores 20; any valid Latin
//   square wins.
// - binary clues: switch cells on (+10 a switch) until every row and column
//   holds the number of on-cells its clue says; any such pattern wins.
// A hint writes the solution into the first differing cell (no score).
// The win adds 400. Puzzles are drawn from the engine's one SeededRandom.
class LogicGridEngine {
public:
    using Cell = std::pair<int, int>;  // (row, col)
    using Grid = std::vector<std::vector<int>>;

    static constexpr int kEntryPoints = 20;
    static constexpr int kTogglePoints = 10;
    static constexpr int kWinBonus = 400;
    static constexpr double kOnChance = 0.48;

    LogicGridEngine(LogicGridConfig config, std::uint64_t seed);

    // Deals a new puzzle; the selection is cleared.
    void reset();

    // Latin numbers: writes `value` into a cell that is not given.
    bool setCell(int row, int col, int value);
    // Binary clues: switches a cell on or off.
    bool toggleBinary(int row, int col);
    // Writes the solution into the first cell (row-major) that differs from it.
    bool applyHint();

    void setSelected(std::optional<Cell> cell) { selected_ = cell; }
    std::optional<Cell> selected() const { return selected_; }

    const LogicGridConfig& config() const { return config_; }
    int size() const { return config_.size; }
    const Grid& solution() const { return solution_; }
    const Grid& board() const { return board_; }
    int value(int row, int col) const;
    bool isFixed(int row, int col) const;
    const std::vector<int>& rowClues() const { return rowClues_; }
    const std::vector<int>& colClues() const { return colClues_; }
    int moves() const { return moves_; }
    int score() const { return score_; }
    bool won() const { return won_; }

private:
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < size() && col < size(); }
    void dealLatin();
    void dealBinary();
    void checkWin();

    LogicGridConfig config_;
    SeededRandom random_;
    Grid solution_;
    Grid board_;
    std::vector<std::vector<bool>> fixed_;
    std::vector<int> rowClues_;
    std::vector<int> colClues_;
    std::optional<Cell> selected_;
    int moves_ = 0;
    int score_ = 0;
    bool won_ = false;
};

}  // namespace tolvaren
