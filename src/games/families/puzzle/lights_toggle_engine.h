#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvaren {

// The rule set of a lights toggle board.
enum class ToggleBoardMode { lightsOut, nQueens, knightsTour };

// The settings of one lights toggle variant. Colours are 0xAARRGGBB; the
// icon is a name of the rounded icon set.
struct LightsToggleConfig {
    int size = 5;
    ToggleBoardMode mode = ToggleBoardMode::lightsOut;
    std::uint32_t accentColor = 0xFFF59E0B;
    std::string icon = "lightbulb_rounded";
    int scrambleMoves = 6;  // lights out only
};

// Lights toggle rules on a square board of on/off squares:
// - lights out: a tap flips the square and its orthogonal neighbours (+10);
//   all off wins (+400). The board is set up by uncounted random presses.
// - n queens: a tap places or lifts a queen (+15); `size` queens that do not
//   attack each other win (+500).
// - knight's tour: the knight starts at (0, 0) and moves to unvisited squares
//   a knight's move away (+30); visiting every square wins (+500).
// Only lights out draws from the engine's SeededRandom.
class LightsToggleEngine {
public:
    using Square = std::pair<int, int>;  // (row, col)

    static constexpr int kPressPoints = 10;
    static constexpr int kLightsOutBonus = 400;
    static constexpr int kQueenPoints = 15;
    static constexpr int kQueensBonus = 500;
    static constexpr int kKnightPoints = 30;
    static constexpr int kTourBonus = 500;

    LightsToggleEngine(LightsToggleConfig config, std::uint64_t seed);

    void reset();
    // A tap on a square; false, and nothing changed, when refused.
    bool tap(int row, int col);

    const LightsToggleConfig& config() const { return config_; }
    int size() const { return config_.size; }
    // grid[row][col]: a lit light, a queen or a visited square.
    const std::vector<std::vector<bool>>& grid() const { return grid_; }
    bool isOn(int row, int col) const;
    std::optional<Square> knight() const { return knight_; }
    int visited() const { return visited_; }
    int moves() const { return moves_; }
    int score() const { return score_; }
    bool won() const { return won_; }

    // Places a grid of the engine's size (tests set up positions with it).
    void setGrid(std::vector<std::vector<bool>> grid);

private:
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < size() && col < size(); }
    void toggleLights(int row, int col, bool counted);
    bool allOff() const;
    bool checkNQueensWin() const;

    LightsToggleConfig config_;
    SeededRandom random_;
    std::vector<std::vector<bool>> grid_;
    std::optional<Square> knight_;
    int visited_ = 0;
    int moves_ = 0;
    int score_ = 0;
    bool won_ = false;
};

}  // namespace tolvaren
