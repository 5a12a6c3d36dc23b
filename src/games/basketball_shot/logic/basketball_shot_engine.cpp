/*
 * Simulates basketball shots in court units where y grows downwards, so upward speeds are
 * negative. shoot launches the ball, and step, called each frame, slides the hoop between its
 * limits, applies gravity and side-wall bounces, and scores a basket once per shot. When the ball
 * falls below the court, it is reset for the next shot, or the game ends once no shots are left.
 */
#include "games/basketball_shot/logic/basketball_shot_engine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvaren {
namespace {

// Whatever the frame gap, one step advances between 1 and 30 ms.
constexpr double kMinDt = 0.001;
constexpr double kMaxDt = 0.03;
constexpr double kMaxSideSpeed = 360;
// Accepted throws are clamped to an upward speed between 320 and 860; anything slower upwards than
// 80 is refused.
constexpr double kSlowestThrow = -320;
constexpr double kFastestThrow = -860;
constexpr double kMinUpwards = -80;
constexpr double kWallBounce = 0.7;
constexpr double kCourtBottom = 520;
constexpr int kBasketPoints = 100;
constexpr int kStreakBonus = 50;

}  // namespace

double BasketballShotEngine::hoopSpeed(GameDifficulty difficulty) {
    constexpr std::array<double, 4> kSpeeds{0, 55, 95, 140};
    const auto index = static_cast<std::size_t>(difficulty);
    // The difficulty's value indexes the table, and any value beyond it gets the second entry, 55;
    // a speed of 0 keeps the hoop still.
    return kSpeeds[index < kSpeeds.size() ? index : 1];
}

BasketballShotEngine::BasketballShotEngine(GameDifficulty difficultyIn) : difficulty(difficultyIn) {
    resetBall();
}

void BasketballShotEngine::resetBall() {
    ballX = kStartX;
    ballY = kStartY;
    ballVx = 0;
    ballVy = 0;
    inFlight = false;
    scoredThisShot = false;
}

bool BasketballShotEngine::shoot(double vx, double vy) {
    // Written as !(vy < …) so a NaN speed is refused too; vy = −900 is clamped to −860, −100 is
    // raised to −320, and −50 is refused.
    if (gameOver || inFlight || !(vy < kMinUpwards)) {
        return false;
    }
    ballVx = std::clamp(vx, -kMaxSideSpeed, kMaxSideSpeed);
    ballVy = std::clamp(vy, kFastestThrow, kSlowestThrow);
    inFlight = true;
    // The shot is spent at launch, so the last one leaves shotsLeft at 0 while it is still in
    // flight.
    --shotsLeft;
    return true;
}

bool BasketballShotEngine::step(double dt) {
    if (gameOver) {
        return false;
    }
    dt = std::clamp(dt, kMinDt, kMaxDt);
    if (const double speed = hoopSpeed(difficulty); speed > 0) {
        hoopX += hoopDir * speed * dt;
        // Past either limit the hoop is pinned there and turned back.
        if (hoopX < kHoopLeft) {
            hoopX = kHoopLeft;
            hoopDir = 1;
        } else if (hoopX > kHoopRight) {
            hoopX = kHoopRight;
            hoopDir = -1;
        }
    }
    if (!inFlight) {
        return false;
    }

    // The new vertical speed moves the ball in the same step.
    const double y0 = ballY;
    ballVy += kGravity * dt;
    ballX += ballVx * dt;
    ballY += ballVy * dt;
    if (ballX - kBallRadius < 0) {
        ballX = kBallRadius;
        // The bounce keeps 70% of the side speed, and abs forces it back into the court whatever
        // its sign was.
        ballVx = kWallBounce * std::abs(ballVx);
    } else if (ballX + kBallRadius > kWidth) {
        ballX = kWidth - kBallRadius;
        ballVx = -kWallBounce * std::abs(ballVx);
    }

    bool basket = false;
    // A basket needs the ball falling and crossing the rim line during this step, within reach of
    // the hoop at its new position; on the third basket in a row (streak 2) it scores 100 + 50 × 2
    // = 200.
    if (!scoredThisShot && ballVy > 0 && y0 <= kRimY && kRimY <= ballY && std::abs(ballX - hoopX) <= kBasketReach) {
        scoredThisShot = true;
        score += kBasketPoints + kStreakBonus * streak;
        ++streak;
        basket = true;
    }

    // Only a ball wholly below the court ends the shot; the streak survives when this shot scored.
    if (ballY - kBallRadius > kCourtBottom) {
        if (!scoredThisShot) {
            streak = 0;
        }
        if (shotsLeft > 0) {
            resetBall();
        } else {
            gameOver = true;
        }
    }
    // True only on the one step that scores.
    return basket;
}

}  // namespace tolvaren
