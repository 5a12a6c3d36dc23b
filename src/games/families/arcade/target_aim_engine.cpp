/*
 * Plays target aim shots against a seeded generator. reset and each shot that does not end the
 * round draw a new target and wind. shoot turns the normalised tap into a landing point, scores it
 * with pointsAt and decides win, loss or the next target. The last hit stays stored for drawing
 * until reset.
 */
#include "games/families/arcade/target_aim_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {

TargetAimEngine::TargetAimEngine(TargetAimConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    reset();
}

void TargetAimEngine::reset() {
    shotsLeft_ = config_.shots;
    score_ = 0;
    lastHitX_.reset();
    lastHitY_.reset();
    won_ = false;
    lost_ = false;
    nextTarget();
}

void TargetAimEngine::nextTarget() {
    // The target centre falls in x 0.2..0.8 and y 0.2..0.65, and the wind in -0.06..0.06.
    targetX_ = random_.nextDouble() * 0.6 + 0.2;
    targetY_ = random_.nextDouble() * 0.45 + 0.2;
    wind_ = (random_.nextDouble() - 0.5) * 0.12;
}

void TargetAimEngine::setTarget(double x, double y, double wind) {
    targetX_ = x;
    targetY_ = y;
    wind_ = wind;
}

int TargetAimEngine::pointsAt(double distance) {
    // The bounds are strict: a distance of exactly 0.06 scores 120.
    if (distance < 0.06) {
        return 200;
    }
    if (distance < 0.13) {
        return 120;
    }
    if (distance < 0.22) {
        return 60;
    }
    return 0;
}

int TargetAimEngine::shoot(double x, double y) {
    if (won_ || lost_ || shotsLeft_ < 1) {
        return 0;
    }
    // The wind shifts only x. Example: a tap at x 0.97 with wind 0.05 lands at 1.02, which is
    // clamped to 1.0.
    const double hx = std::clamp(x + wind_, 0.0, 1.0);
    const double hy = std::clamp(y, 0.0, 1.0);
    lastHitX_ = hx;
    lastHitY_ = hy;
    const double distance = std::sqrt((hx - targetX_) * (hx - targetX_) + (hy - targetY_) * (hy - targetY_));
    const int points = pointsAt(distance);
    score_ += points;
    --shotsLeft_;
    // The win is checked before running out of shots, so the last shot can still win.
    if (score_ >= config_.targetScore) {
        won_ = true;
    } else if (shotsLeft_ <= 0) {
        lost_ = true;
    } else {
        // A new target is drawn only while play goes on. At the end the last target stays, and it
        // is painted with its hit.
        nextTarget();
    }
    return points;
}

std::string TargetAimEngine::windText(double wind) {
    // Example: wind 0.004 rounds to 0 and gives "0". Wind -0.05 gives -5, and to_string supplies
    // the minus in "← -5".
    const long w = std::lround(wind * 100.0);
    if (w == 0) {
        return "0";
    }
    if (w > 0) {
        return "\u2192 +" + std::to_string(w);
    }
    return "\u2190 " + std::to_string(w);
}

}  // namespace tolvaren
