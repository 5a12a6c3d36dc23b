/*
 * Runs lane dodge rounds one step at a time. The moves change only the player's lane, and only
 * while the round is open. step moves the items, settles the player's row, drops items past the
 * bottom, may spawn an item and then scores. reset does not reseed the generator, so a restarted
 * round draws a new sequence.
 */
#include "games/families/arcade/lane_dodge_engine.h"

#include <algorithm>

namespace tolvaren {

LaneDodgeEngine::LaneDodgeEngine(LaneDodgeConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    // At least one lane keeps nextInt(lanes) and the clamp bounds 0..lanes-1 valid; with 0 lanes
    // setLane would clamp to 0..-1.
    config_.lanes = std::max(1, config_.lanes);
    reset();
}

void LaneDodgeEngine::reset() {
    playerLane_ = config_.lanes / 2;
    obstacles_.clear();
    score_ = 0;
    tick_ = 0;
    lives_ = kLives;
    won_ = false;
    lost_ = false;
}

void LaneDodgeEngine::step() {
    if (over()) {
        return;
    }
    ++tick_;
    for (LaneObstacle& item : obstacles_) {
        ++item.distance;
    }
    std::vector<LaneObstacle> kept;
    // The survivors are rebuilt into a new vector, with one extra slot reserved for the item that
    // may spawn below.
    kept.reserve(obstacles_.size() + 1);
    for (const LaneObstacle& item : obstacles_) {
        // This check runs after every item has moved down, so an item on row 6 in the player's
        // lane is settled and removed this step. A row-7 item in another lane is kept one step,
        // then it leaves at row 8.
        if (item.distance == kPlayerRow && item.lane == playerLane_) {
            if (item.isBonus) {
                score_ += kBonusPoints;
            } else {
                --lives_;
                if (lives_ <= 0) {
                    lost_ = true;
                }
            }
            continue;
        }
        if (item.distance >= kRows) {
            continue;
        }
        kept.push_back(item);
    }
    obstacles_ = std::move(kept);

    // A new item is spawned on ticks 2, 4, 6 and so on, even on the losing step. It enters at row
    // 0 and first moves on the next step.
    if (tick_ % 2 == 0) {
        LaneObstacle item;
        item.lane = static_cast<int>(random_.nextInt(config_.lanes));
        item.isBonus = random_.nextDouble() < (config_.collectMode ? kCollectBonusChance : kBonusChance);
        obstacles_.push_back(item);
    }
    if (lost_) {
        return;
    }
    // The survival points also come on a bonus step, so that step gives 70. With target 600 and no
    // bonuses the round is won on step 60.
    score_ += kTickPoints;
    won_ = score_ >= config_.targetScore;
}

void LaneDodgeEngine::moveLeft() {
    if (!over() && playerLane_ > 0) {
        --playerLane_;
    }
}

void LaneDodgeEngine::moveRight() {
    if (!over() && playerLane_ < config_.lanes - 1) {
        ++playerLane_;
    }
}

void LaneDodgeEngine::setLane(int lane) {
    if (!over()) {
        playerLane_ = std::clamp(lane, 0, config_.lanes - 1);
    }
}

const LaneObstacle* LaneDodgeEngine::itemAt(int lane, int row) const {
    for (const LaneObstacle& item : obstacles_) {
        if (item.lane == lane && item.distance == row) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace tolvaren
