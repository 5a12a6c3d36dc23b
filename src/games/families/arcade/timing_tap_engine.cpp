/*
 * Moves a cursor back and forth over a 0..1 bar and judges presses against a zone. The view calls
 * tick once per frame and tap once per press. Each hit draws a new zone centre from the generator.
 */
#include "games/families/arcade/timing_tap_engine.h"

#include <cmath>

namespace tolvaren {

TimingTapEngine::TimingTapEngine(TimingTapConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    reset();
}

void TimingTapEngine::reset() {
    cursor_ = 0.0;
    direction_ = 1;
    zoneCenter_ = 0.5;
    score_ = 0;
    streak_ = 0;
    lives_ = kLives;
    taps_ = 0;
    won_ = false;
    lost_ = false;
}

void TimingTapEngine::tick() {
    if (won_ || lost_) {
        return;
    }
    // The step grows with the streak: baseSpeed 1 and streak 2 move the cursor 1.1 × 0.016 =
    // 0.0176 per tick.
    cursor_ += direction_ * (config_.baseSpeed + streak_ * kStreakSpeed) * kDt;
    if (cursor_ >= 1.0) {
        cursor_ = 1.0;
        direction_ = -1;
    } else if (cursor_ <= 0.0) {
        cursor_ = 0.0;
        direction_ = 1;
    }
}

bool TimingTapEngine::inZone() const {
    return std::abs(cursor_ - zoneCenter_) <= config_.zoneWidth / 2;
}

bool TimingTapEngine::tap() {
    if (won_ || lost_) {
        return false;
    }
    ++taps_;
    const double distance = std::abs(cursor_ - zoneCenter_);
    const double half = config_.zoneWidth / 2;
    if (distance <= half) {
        ++streak_;
        // Example: zone width 0.22 gives a half width of 0.11, so a perfect hit is within 0.0385.
        // A first hit at distance 0.02 scores 15 + 120 = 135.
        score_ += 15 * streak_ + (distance <= half * 0.35 ? 120 : 80);
        zoneCenter_ = random_.nextDouble() * 0.6 + 0.2;
        won_ = score_ >= config_.targetScore;
        return true;
    }
    streak_ = 0;
    --lives_;
    if (lives_ <= 0) {
        lost_ = true;
    }
    return false;
}

}  // namespace tolvaren
