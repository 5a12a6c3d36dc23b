#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {

// The settings of one lane dodge variant. accentColor (0xAARRGGBB) paints
// the player's block, icon is printed on it; hazards show hazardIcon and
// bonus items bonusIcon. In collect mode most items are bonuses.
struct LaneDodgeConfig {
    int lanes = 4;
    int targetScore = 600;
    int tickMs = 300;
    std::uint32_t accentColor = 0xFFEAB308;
    std::string icon;
    std::string hazardIcon = "dangerous_rounded";
    std::string bonusIcon = "star_rounded";
    bool collectMode = false;
};

// One falling item: its lane, the row it is on (0 when it enters) and whether
// it is a bonus (else a hazard).
struct LaneObstacle {
    int lane = 0;
    int distance = 0;
    bool isBonus = false;
};

// Lane dodge rules on `lanes` columns of 8 rows, the player on row 7. Each
// step moves every item one row down; an item reaching row 7 in the player's
// lane is collected (+60 for a bonus) or hits (a hazard takes one of three
// lives); items leave after row 7. Every second step a new item enters row 0
// (a lane draw, then a bonus draw). A step the player survives scores 10;
// reaching the target wins, losing the last life loses.
class LaneDodgeEngine {
public:
    static constexpr int kRows = 8;
    static constexpr int kPlayerRow = 7;
    static constexpr int kLives = 3;
    static constexpr int kTickPoints = 10;
    static constexpr int kBonusPoints = 60;
    static constexpr double kBonusChance = 0.30;
    static constexpr double kCollectBonusChance = 0.72;

    LaneDodgeEngine(LaneDodgeConfig config, std::uint64_t seed);

    // The player to the middle lane (rounded down), no items, score, ticks
    // and lives back to the start; the generator goes on.
    void reset();
    void step();
    void moveLeft();
    void moveRight();
    void setLane(int lane);

    const LaneDodgeConfig& config() const { return config_; }
    int playerLane() const { return playerLane_; }
    const std::vector<LaneObstacle>& obstacles() const { return obstacles_; }
    int score() const { return score_; }
    int tick() const { return tick_; }
    int lives() const { return lives_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }
    // The first item on a cell, or none.
    const LaneObstacle* itemAt(int lane, int row) const;

    // Places the items (tests set up positions with it).
    void setObstacles(std::vector<LaneObstacle> obstacles) { obstacles_ = std::move(obstacles); }

private:
    bool over() const { return won_ || lost_; }

    LaneDodgeConfig config_;
    SeededRandom random_;
    int playerLane_ = 0;
    std::vector<LaneObstacle> obstacles_;
    int score_ = 0;
    int tick_ = 0;
    int lives_ = kLives;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
