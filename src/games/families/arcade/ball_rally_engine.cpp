/*
 * Simulates the ball rally in court units with a fixed 16 ms step. Each step moves the ball,
 * bounces it off the side walls, moves the computer paddle towards the ball, tests both paddles
 * and then scores a ball that leaves the court. A scored point either ends the match or calls
 * serve(), which draws one random angle. movePlayer() is the only input, and setBall() and
 * setAiX() set up positions directly.
 */
#include "games/families/arcade/ball_rally_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

// The paddle centre stays within 38..282, so the 76-wide paddle never leaves the 320-wide court.
constexpr double kMinPaddleX = BallRallyEngine::kPaddleWidth / 2;
constexpr double kMaxPaddleX = BallRallyEngine::kWidth - BallRallyEngine::kPaddleWidth / 2;
// The ball centre bounces at 10 and 310, one radius from each side wall.
constexpr double kWallLeft = BallRallyEngine::kBallRadius;
constexpr double kWallRight = BallRallyEngine::kWidth - BallRallyEngine::kBallRadius;
constexpr double kAiSpeedShare = 0.62;
constexpr double kAiDeadZone = 6.0;
// A paddle meets the ball when the centres are within 48, which is half the paddle width (38) plus
// the ball radius (10).
constexpr double kReach = 48.0;
// The player's hit band spans 8 on either side of the paddle centre at y 394. The computer's band,
// 18..34, does the same around y 24.
constexpr double kPlayerTop = 386.0;
constexpr double kPlayerBottom = 402.0;
constexpr double kAiTop = 18.0;
constexpr double kAiBottom = 34.0;

}  // namespace

BallRallyEngine::BallRallyEngine(BallRallyConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    reset();
}

void BallRallyEngine::reset() {
    playerX_ = 160.0;
    aiX_ = 160.0;
    playerPoints_ = 0;
    aiPoints_ = 0;
    score_ = 0;
    won_ = false;
    lost_ = false;
    serve(true);
}

void BallRallyEngine::serve(bool towardsPlayer) {
    ballX_ = 160.0;
    ballY_ = 210.0;
    // The angle is in -0.4..0.4 radians from vertical. The speed stays ballSpeed, and the sign of
    // vy picks the side the ball heads for.
    const double angle = random_.nextDouble() * 0.8 - 0.4;
    vx_ = std::sin(angle) * config_.ballSpeed;
    vy_ = std::cos(angle) * config_.ballSpeed * (towardsPlayer ? 1.0 : -1.0);
}

void BallRallyEngine::movePlayer(double x) {
    playerX_ = std::clamp(x, kMinPaddleX, kMaxPaddleX);
}

void BallRallyEngine::setBall(double x, double y, double vx, double vy) {
    ballX_ = x;
    ballY_ = y;
    vx_ = vx;
    vy_ = vy;
}

void BallRallyEngine::step() {
    if (won_ || lost_) {
        return;
    }
    ballX_ += vx_ * kDt;
    ballY_ += vy_ * kDt;

    if (ballX_ <= kWallLeft) {
        ballX_ = kWallLeft;
        vx_ = std::abs(vx_);
    } else if (ballX_ >= kWallRight) {
        ballX_ = kWallRight;
        vx_ = -std::abs(vx_);
    }

    // Outside a 6-unit dead zone, the computer paddle moves a fixed amount per step: at ballSpeed
    // 240 that is 240 × 0.62 × 0.016 ≈ 2.38 units.
    if (std::abs(aiX_ - ballX_) > kAiDeadZone) {
        const double reach = config_.ballSpeed * kAiSpeedShare * kDt;
        aiX_ += aiX_ < ballX_ ? reach : -reach;
        aiX_ = std::clamp(aiX_, kMinPaddleX, kMaxPaddleX);
    }

    // Only a ball moving down can hit the player's paddle, so a ball that just bounced off it is
    // not caught again in the next step.
    if (vy_ > 0 && ballY_ >= kPlayerTop && ballY_ <= kPlayerBottom && std::abs(ballX_ - playerX_) <= kReach) {
        ballY_ = kPlayerTop;
        // The ball speeds up by 4% and is capped at 420: vy 240 becomes 249.6. vx then depends
        // only on where the ball hit, so hitting 19 right of centre gives 110.
        vy_ = -std::min(std::abs(vy_) * 1.04, kMaxVy);
        vx_ = (ballX_ - playerX_) / 38.0 * 220.0;
        score_ += kReturnPoints;
    }
    // The computer's return mirrors the player's, but with a 3% speed-up and a gentler 200 spread,
    // and it scores nothing.
    if (vy_ < 0 && ballY_ >= kAiTop && ballY_ <= kAiBottom && std::abs(ballX_ - aiX_) <= kReach) {
        ballY_ = kAiBottom;
        vy_ = std::min(std::abs(vy_) * 1.03, kMaxVy);
        vx_ = (ballX_ - aiX_) / 38.0 * 200.0;
    }

    // Scoring is checked after the paddles, so only a ball that got past both lands a point. The
    // losing side of each point receives the next serve.
    if (ballY_ < 0) {
        ++playerPoints_;
        score_ += kPointPoints;
        if (playerPoints_ >= config_.targetPoints) {
            won_ = true;
        } else {
            serve(true);
        }
    } else if (ballY_ > kHeight) {
        ++aiPoints_;
        if (aiPoints_ >= config_.targetPoints) {
            lost_ = true;
        } else {
            serve(false);
        }
    }
}

}  // namespace tolvaren
