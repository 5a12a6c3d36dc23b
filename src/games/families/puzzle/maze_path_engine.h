#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one maze path variant. Colours are 0xAARRGGBB; icons are
// names of the rounded icon set.
struct MazePathConfig {
    int size = 9;  // cells per side, walls included; an even size is made odd
    std::uint32_t accentColor = 0xFF3B82F6;
    std::string icon = "directions_run_rounded";
    std::string goalIcon = "flag_rounded";
    bool iceSlide = false;
    int fogRadius = 0;  // 0: no fog; else the Manhattan distance the player sees
};

// Maze path rules: a perfect maze carved depth first from (1, 1); the
// player steps (or, on ice, slides until blocked or on the goal) towards
// (n-2, n-2). Every accepted move scores 10, the goal 400 more and wins.
// The carve draws from the engine's one SeededRandom, so one seed carves one
// maze and reset() carves the next from the same generator.
class MazePathEngine {
public:
    static constexpr int kMovePoints = 10;
    static constexpr int kGoalBonus = 400;

    MazePathEngine(MazePathConfig config, std::uint64_t seed);

    // Carves a new maze; player at (1, 1), goal at (n-2, n-2).
    void reset();
    // One step (or slide) by (dr, dc); false, and nothing changed, when refused.
    bool move(int dr, int dc);

    const MazePathConfig& config() const { return config_; }
    // Cells per side (the size made odd).
    int size() const { return n_; }
    bool isWall(int row, int col) const;
    // walls[row][col], true for a wall.
    const std::vector<std::vector<bool>>& walls() const { return walls_; }
    int playerR() const { return playerR_; }
    int playerC() const { return playerC_; }
    int goalR() const { return n_ - 2; }
    int goalC() const { return n_ - 2; }
    int moves() const { return moves_; }
    int score() const { return score_; }
    bool won() const { return won_; }

    // Places a wall grid of the engine's size and the player (tests set up
    // corridors with it); the goal cell is opened.
    void setWalls(std::vector<std::vector<bool>> walls, int playerRow, int playerCol);

private:
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < n_ && col < n_; }
    void carve(int row, int col);

    MazePathConfig config_;
    SeededRandom random_;
    int n_ = 0;
    std::vector<std::vector<bool>> walls_;
    int playerR_ = 1;
    int playerC_ = 1;
    int moves_ = 0;
    int score_ = 0;
    bool won_ = false;
};

}  // namespace tolvaren
