/*
 * Runs the tower defense simulation on the engine's own fields. reset builds the starting field,
 * upgradeLane spends gold on a lane's turret, and step advances one tick. A step first lets each
 * built turret shoot; on even ticks the enemies then move, those that break through cost lives,
 * and one enemy spawns from the seeded generator. Once won_ or lost_ is set, step and upgradeLane
 * change nothing.
 */
#include "games/families/action/tower_defense_engine.h"

#include <algorithm>
#include <utility>

namespace tolvaren {

TowerDefenseEngine::TowerDefenseEngine(TowerDefenseConfig config, std::uint64_t seed)
    : config_(std::move(config)), lanes_(std::max(1, config_.lanes)), random_(seed) {
    reset();
}

void TowerDefenseEngine::reset() {
    turretLevels_.assign(static_cast<std::size_t>(lanes_), 0);
    // The middle lane is lanes_ / 2: lane 2 for both 5 and 4 lanes.
    turretLevels_[static_cast<std::size_t>(lanes_ / 2)] = 1;
    enemies_.clear();
    gold_ = kStartGold;
    lives_ = kLives;
    score_ = 0;
    tick_ = 0;
    won_ = false;
    lost_ = false;
}

void TowerDefenseEngine::setField(std::vector<int> turretLevels, std::vector<TdEnemy> enemies, int gold) {
    // Missing lanes are padded with empty turrets and extra entries are cut. Lives, score and tick
    // are left as they are.
    turretLevels.resize(static_cast<std::size_t>(lanes_), 0);
    turretLevels_ = std::move(turretLevels);
    enemies_ = std::move(enemies);
    gold_ = gold;
}

bool TowerDefenseEngine::upgradeLane(int lane) {
    if (won_ || lost_ || lane < 0 || lane >= lanes_) {
        return false;
    }
    int& level = turretLevels_[static_cast<std::size_t>(lane)];
    if (level >= kMaxLevel || gold_ < upgradeCost(level)) {
        return false;
    }
    gold_ -= upgradeCost(level);
    ++level;
    return true;
}

void TowerDefenseEngine::step() {
    if (won_ || lost_) {
        return;
    }
    ++tick_;
    for (int lane = 0; lane < lanes_; ++lane) {
        const int level = turretLevels_[static_cast<std::size_t>(lane)];
        if (level == 0) {
            continue;
        }
        auto target = enemies_.end();
        for (auto it = enemies_.begin(); it != enemies_.end(); ++it) {
            // The strict comparison keeps the earliest enemy among those at equal distance.
            if (it->lane == lane && (target == enemies_.end() || it->distance < target->distance)) {
                target = it;
            }
        }
        if (target == enemies_.end()) {
            continue;
        }
        target->hp -= level;
        if (target->hp <= 0) {
            // Erasing is safe here, since the search for this lane is finished and the next lane
            // searches afresh.
            enemies_.erase(target);
            gold_ += kKillGold;
            score_ += kKillPoints;
            // A win returns at once: later lanes don't fire and no enemy moves.
            if (score_ >= config_.targetScore) {
                won_ = true;
                return;
            }
        }
    }
    // Ticks start at 1, so the first movement and spawn happen at tick 2.
    if (tick_ % 2 == 1) {
        return;
    }
    for (TdEnemy& enemy : enemies_) {
        --enemy.distance;
    }
    const auto through =
        std::remove_if(enemies_.begin(), enemies_.end(), [](const TdEnemy& e) { return e.distance <= 0; });
    const auto breakthroughs = static_cast<int>(enemies_.end() - through);
    enemies_.erase(through, enemies_.end());
    // Every breakthrough costs a life, so lives can fall below zero when several break through
    // together.
    for (int i = 0; i < breakthroughs; ++i) {
        --lives_;
        if (lives_ <= 0) {
            lost_ = true;
        }
    }
    if (lost_) {
        return;
    }
    TdEnemy enemy;
    enemy.lane = static_cast<int>(random_.nextInt(lanes_));
    enemy.distance = kEntryDistance;
    // Hit points grow with time: ticks 2 to 8 give 1, ticks 10 to 18 give 2, and tick 20 gives 3.
    enemy.hp = tick_ / 10 + 1;
    enemies_.push_back(enemy);
}

}  // namespace tolvaren
