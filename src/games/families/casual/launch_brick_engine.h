#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one launch brick variant. accentColor (0xAARRGGBB) paints
// the frame, the bricks and the launchers; icon is printed on every
// launcher; actionLabel is carried, not shown.
struct LaunchBrickConfig {
    int cols = 5;
    int rows = 7;
    int targetScore = 1200;
    std::uint32_t accentColor = 0xFF6366F1;
    std::string icon;
    std::string actionLabel;
};

// Launch brick rules: a shot up a column deals `power` damage to its bricks
// from the bottom up, 25 a point and 40 more a destroyed brick; every third
// shot adds one to the power. Reaching the goal wins at once; otherwise the
// rows move down one and a new row enters at the top (each cell a brick
// with chance 0.62, of 1 to power + 2 hit points), and a brick in the bottom
// row loses. Every draw comes from the engine's one SeededRandom.
class LaunchBrickEngine {
public:
    static constexpr int kStartPower = 2;
    static constexpr int kPointsPerHit = 25;
    static constexpr int kPointsPerKill = 40;
    static constexpr int kShotsPerPowerUp = 3;
    static constexpr double kBrickChance = 0.62;

    LaunchBrickEngine(LaunchBrickConfig config, std::uint64_t seed);

    // Power, score and shots back to the start; an empty grid, then two new
    // rows from the same generator.
    void reset();

    // Fires a shot up a column; false (and nothing changed) after the end or
    // off the grid.
    bool fireColumn(int col);

    const LaunchBrickConfig& config() const { return config_; }
    // hpGrid[row][col], row 0 at the top; 0 is no brick.
    const std::vector<std::vector<int>>& hpGrid() const { return hpGrid_; }
    int power() const { return power_; }
    int score() const { return score_; }
    int shots() const { return shots_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Places a grid of the config's size (tests set up positions with it).
    void setGrid(std::vector<std::vector<int>> grid);

private:
    void spawnTopRow();

    LaunchBrickConfig config_;
    SeededRandom random_;
    std::vector<std::vector<int>> hpGrid_;
    int power_ = kStartPower;
    int score_ = 0;
    int shots_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
