/*
 * Runs the wave shooter rules. The constructor calls reset(), and step() is the only thing that
 * drives play: it fires once on every tick, and on even ticks it moves the enemies down, removes
 * those that break through and spawns a new one. fire() and setLane() change nothing once won_ or
 * lost_ is set. Each spawn draws from random_ twice, lane first and then hit points, so that order
 * fixes the enemy sequence for a given seed.
 */
#include "games/families/action/wave_shooter_engine.h"

#include <algorithm>
#include <utility>

namespace tolvaren {

WaveShooterEngine::WaveShooterEngine(WaveShooterConfig config, std::uint64_t seed)
    : config_(std::move(config)), lanes_(std::max(1, config_.lanes)), random_(seed) {
    reset();
}

void WaveShooterEngine::reset() {
    // Integer division picks the middle lane: 5 lanes give lane 2, and 4 lanes also give lane 2.
    heroLane_ = lanes_ / 2;
    enemies_.clear();
    score_ = 0;
    lives_ = kLives;
    tick_ = 0;
    won_ = false;
    lost_ = false;
}

void WaveShooterEngine::setLane(int lane) {
    if (won_ || lost_) {
        return;
    }
    heroLane_ = std::clamp(lane, 0, lanes_ - 1);
}

void WaveShooterEngine::fire() {
    if (won_ || lost_) {
        return;
    }
    auto target = enemies_.end();
    for (auto it = enemies_.begin(); it != enemies_.end(); ++it) {
        // This keeps the enemy in the hero's lane with the greatest distance, which is the one
        // nearest the hero. The strict > keeps the earlier of two equals.
        if (it->lane == heroLane_ && (target == enemies_.end() || it->distance > target->distance)) {
            target = it;
        }
    }
    if (target == enemies_.end()) {
        return;
    }
    --target->hp;
    if (target->hp > 0) {
        score_ += kHitPoints;
        return;
    }
    enemies_.erase(target);
    score_ += kKillPoints;
    // Only a kill checks the goal. A surviving hit can push the score past the target, and the win
    // then waits for the next kill.
    if (score_ >= config_.targetScore) {
        won_ = true;
    }
}

void WaveShooterEngine::step() {
    if (won_ || lost_) {
        return;
    }
    ++tick_;
    fire();
    // Odd ticks end after the shot, so enemies move only on ticks 2, 4 and so on. A win in this
    // step also skips the move.
    if (won_ || tick_ % 2 == 1) {
        return;
    }
    for (WaveEnemy& enemy : enemies_) {
        ++enemy.distance;
    }
    // remove_if moves the survivors to the front. Everything from `through` to the end has reached
    // row 7 and is counted before being erased.
    const auto through =
        std::remove_if(enemies_.begin(), enemies_.end(), [](const WaveEnemy& e) { return e.distance >= kHeroRow; });
    const auto breakthroughs = static_cast<int>(enemies_.end() - through);
    enemies_.erase(through, enemies_.end());
    // Each breakthrough costs a life. With 1 life left, two breakthroughs take lives_ to -1, and
    // lost_ is still set.
    for (int i = 0; i < breakthroughs; ++i) {
        --lives_;
        if (lives_ <= 0) {
            lost_ = true;
        }
    }
    if (lost_) {
        return;
    }
    WaveEnemy enemy;
    enemy.lane = static_cast<int>(random_.nextInt(lanes_));
    enemy.hp = static_cast<int>(random_.nextInt(2)) + 1;
    enemy.distance = 0;
    enemies_.push_back(enemy);
}

}  // namespace tolvaren
