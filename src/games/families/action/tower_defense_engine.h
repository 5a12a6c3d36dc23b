#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one tower defense variant. Colours are 0xAARRGGBB; icons
// are names of the rounded icon set.
struct TowerDefenseConfig {
    int lanes = 5;
    int targetScore = 800;
    std::uint32_t accentColor = 0xFF0EA5E9;
    std::string icon = "castle_rounded";
    std::string enemyIcon = "bug_report_rounded";
};

// One enemy: its lane (0 at the top), its distance to the lane's turret
// (6 on entry, it breaks through at 0) and its hit points.
struct TdEnemy {
    int lane = 0;
    int distance = 0;
    int hp = 0;
};

// Lane tower defense. Each step the built turrets fire, lane by lane, at the
// nearest enemy of their lane (the earlier one between equals) for their
// level in damage; a kill pays 20 gold and 80 points, and the kill that
// reaches the target wins and ends the step. On even ticks the enemies then
// move one cell, one that breaks through costs a life (the fifth loses), and
// a new enemy enters a random lane with tick / 10 + 1 hit points. Gold builds
// and raises turrets: from level L to L + 1 for (L + 1) × 30, up to level 3.
class TowerDefenseEngine {
public:
    static constexpr int kStartGold = 60;
    static constexpr int kLives = 5;
    static constexpr int kMaxLevel = 3;
    static constexpr int kEntryDistance = 6;
    static constexpr int kKillGold = 20;
    static constexpr int kKillPoints = 80;

    TowerDefenseEngine(TowerDefenseConfig config, std::uint64_t seed);

    // A new field: the middle lane at level 1, 60 gold, 5 lives; the
    // generator goes on.
    void reset();
    void step();
    // Builds or raises the lane's turret; false (nothing changes) after the
    // end, outside the field, at level 3 or without the gold.
    bool upgradeLane(int lane);
    // The price of raising a turret from `level`.
    static int upgradeCost(int level) { return (level + 1) * 30; }

    const TowerDefenseConfig& config() const { return config_; }
    int lanes() const { return lanes_; }
    const std::vector<int>& turretLevels() const { return turretLevels_; }
    const std::vector<TdEnemy>& enemies() const { return enemies_; }
    int gold() const { return gold_; }
    int lives() const { return lives_; }
    int score() const { return score_; }
    int tick() const { return tick_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // For tests and benchmarks: the field as given.
    void setField(std::vector<int> turretLevels, std::vector<TdEnemy> enemies, int gold);

private:
    TowerDefenseConfig config_;
    int lanes_;
    SeededRandom random_;
    std::vector<int> turretLevels_;
    std::vector<TdEnemy> enemies_;
    int gold_ = kStartGold;
    int lives_ = kLives;
    int score_ = 0;
    int tick_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
