#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one wave shooter variant. Colours are 0xAARRGGBB; icons
// are names of the rounded icon set.
struct WaveShooterConfig {
    int lanes = 5;
    int targetScore = 800;
    int tickMs = 320;  // period of the step timer
    std::uint32_t accentColor = 0xFF6366F1;
    std::string icon = "rocket_launch_rounded";
    std::string enemyIcon = "dangerous_rounded";
};

// One enemy: its lane (column), the row it is on (0 on entry, it breaks
// through at 7) and its hit points.
struct WaveEnemy {
    int lane = 0;
    int distance = 0;
    int hp = 0;
};

// A lane shooter on lanes × 8 cells. Each step the hero, on the bottom row,
// fires up its lane at the lowest enemy there (the earlier one between
// equals): a hit that leaves it alive scores 20, a kill 75, and the kill that
// reaches the target wins and ends the step. On even ticks the enemies then
// move down a row, one reaching row 7 costs a life (the third loses), and a
// new enemy with 1 or 2 hit points enters the top of a random lane. The
// player only moves the hero between lanes.
class WaveShooterEngine {
public:
    static constexpr int kRows = 8;
    static constexpr int kHeroRow = kRows - 1;
    static constexpr int kLives = 3;
    static constexpr int kHitPoints = 20;
    static constexpr int kKillPoints = 75;

    WaveShooterEngine(WaveShooterConfig config, std::uint64_t seed);

    // A new board: the hero in the middle lane, 3 lives; the generator goes on.
    void reset();
    void step();
    // The hero's shot; step() fires, the view never does.
    void fire();
    // Moves the hero to `lane`, clamped to the board; ignored after the end.
    void setLane(int lane);

    const WaveShooterConfig& config() const { return config_; }
    int lanes() const { return lanes_; }
    int heroLane() const { return heroLane_; }
    const std::vector<WaveEnemy>& enemies() const { return enemies_; }
    int score() const { return score_; }
    int lives() const { return lives_; }
    int tick() const { return tick_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // For tests and benchmarks: the enemies as given.
    void setEnemies(std::vector<WaveEnemy> enemies) { enemies_ = std::move(enemies); }

private:
    WaveShooterConfig config_;
    int lanes_;
    SeededRandom random_;
    int heroLane_ = 0;
    std::vector<WaveEnemy> enemies_;
    int score_ = 0;
    int lives_ = kLives;
    int tick_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
