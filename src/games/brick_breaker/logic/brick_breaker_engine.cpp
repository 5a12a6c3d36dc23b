/*
 * Simulates brick breaker. The constructor picks the paddle width, ball speed and row count from
 * the difficulty, builds the brick wall and serves the ball from the paddle. Each step() moves the
 * ball, reflects it off the walls, the ceiling, the paddle and at most one brick, scores the hit,
 * and decides between a clear, a lost ball and a loss. Once cleared or lost is set, step() changes
 * nothing. setPaddleX() clamps the paddle and may be called between steps.
 */
#include "games/brick_breaker/logic/brick_breaker_engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvaren {
namespace {

constexpr double kPaddleBounceY = 453;
constexpr double kBrickMargin = 6;
constexpr double kRowStart = 46;
constexpr double kRowPitch = 26;

}  // namespace

BrickBreakerEngine::BrickBreakerEngine(GameDifficulty difficulty)
    : difficulty(difficulty), paddleWidth_(paddleWidthFor(difficulty)), ballSpeed_(ballSpeedFor(difficulty)) {
    // buildBricks() needs difficulty, and resetBall() needs ballSpeed_ and paddleX; all are set
    // before the body runs.
    buildBricks();
    resetBall();
}

double BrickBreakerEngine::paddleWidthFor(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 112;
        case GameDifficulty::normal: return 92;
        case GameDifficulty::hard: return 78;
        case GameDifficulty::expert: return 66;
    }
    // Reached only for a value outside the four cases, which then gets the normal width.
    return 92;
}

double BrickBreakerEngine::ballSpeedFor(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 270;
        case GameDifficulty::normal: return 330;
        case GameDifficulty::hard: return 390;
        case GameDifficulty::expert: return 450;
    }
    return 330;
}

int BrickBreakerEngine::rowsFor(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 4;
        case GameDifficulty::normal: return 5;
        case GameDifficulty::hard: return 6;
        case GameDifficulty::expert: return 7;
    }
    return 5;
}

void BrickBreakerEngine::buildBricks() {
    bricks.clear();
    const int rows = rowsFor(difficulty);
    // pitch = 354 / 7 ≈ 50.57 and width = 312 / 7 ≈ 44.57, leaving 6-unit gaps. The last brick
    // ends at 354, 6 units from the right wall.
    const double pitch = (kWidth - kBrickMargin) / kColumns;
    const double width = (kWidth - kBrickMargin * (kColumns + 1)) / kColumns;
    for (int row = 0; row < rows; ++row) {
        // On expert the top two rows take two hits.
        const int hits = difficulty == GameDifficulty::expert && row < 2 ? 2 : 1;
        for (int col = 0; col < kColumns; ++col) {
            // Rows start at y 46 and repeat every 26 units. Colours repeat after six rows, so
            // expert's seventh row reuses the first colour.
            bricks.push_back({kBrickMargin + col * pitch, kRowStart + kRowPitch * row, width, kBrickHeight, hits,
                              row % 6});
        }
    }
}

void BrickBreakerEngine::resetBall() {
    ballX = paddleX;
    ballY = 450;
    // Serves up and to the right at 60° from horizontal; at speed 330 that gives vx 165 and vy ≈
    // −285.8.
    constexpr double kAngle = -std::numbers::pi / 3;
    ballVX = ballSpeed_ * std::cos(kAngle);
    ballVY = ballSpeed_ * std::sin(kAngle);
}

void BrickBreakerEngine::setPaddleX(double x) {
    // Example: a width of 92 keeps the centre within 46..314.
    paddleX = std::clamp(x, paddleWidth_ / 2, kWidth - paddleWidth_ / 2);
}

BrickStepResult BrickBreakerEngine::step(double dt) {
    if (cleared || lost) {
        return {false, cleared, lost};
    }
    dt = std::clamp(dt, 0.001, 0.03);

    ballX += ballVX * dt;
    ballY += ballVY * dt;

    // The walls set the velocity's sign with abs rather than flipping it, so a ball still
    // overlapping a wall on the next step is not sent back into it.
    if (ballX - kBallRadius < 0) {
        ballX = kBallRadius;
        ballVX = std::abs(ballVX);
    } else if (ballX + kBallRadius > kWidth) {
        ballX = kWidth - kBallRadius;
        ballVX = -std::abs(ballVX);
    }
    if (ballY - kBallRadius < 0) {
        ballY = kBallRadius;
        ballVY = std::abs(ballVY);
    }

    const double half = paddleWidth_ / 2;
    // Only a descending ball is caught. Its y must lie between 454 and 484, and its x within the
    // paddle's half width plus the ball radius.
    if (ballVY > 0 && ballY + kBallRadius >= kPaddleTop && ballY - kBallRadius <= kPaddleTop + kPaddleHeight &&
        ballX >= paddleX - half - kBallRadius && ballX <= paddleX + half + kBallRadius) {
        // The offset from the paddle centre maps to an angle from −150° to −30°, with the speed
        // kept constant. Example: ballX 23 right of centre with half 46 gives t 0.5 and an angle
        // of −60°, up and to the right.
        const double t = std::clamp((ballX - paddleX) / half, -1.0, 1.0);
        const double angle = t * std::numbers::pi / 3 - std::numbers::pi / 2;
        ballVX = ballSpeed_ * std::cos(angle);
        ballVY = ballSpeed_ * std::sin(angle);
        // Moved just above the paddle top (453 + 8 < 462), so the ball is clear of the paddle.
        ballY = kPaddleBounceY;
    }

    bool hit = false;
    for (auto it = bricks.begin(); it != bricks.end(); ++it) {
        const double nearX = std::clamp(ballX, it->x, it->x + it->w);
        const double nearY = std::clamp(ballY, it->y, it->y + it->h);
        const double dx = ballX - nearX;
        const double dy = ballY - nearY;
        if (dx * dx + dy * dy > kBallRadius * kBallRadius) {
            continue;
        }
        // A larger horizontal offset means a side hit, so vx flips. Otherwise vy flips, including
        // when the ball's centre is inside the brick.
        if (std::abs(dx) > std::abs(dy)) {
            ballVX = -ballVX;
        } else {
            ballVY = -ballVY;
        }
        if (--it->hits > 0) {
            score += kHitPoints;
        } else {
            // The break right after leaves the loop before the erased iterator would be used. This
            // also limits each step to one brick.
            bricks.erase(it);
            score += kBreakPoints;
        }
        hit = true;
        break;
    }

    // A clear is checked before a lost ball; e.g. clearing with 2 lives left adds 400.
    if (bricks.empty()) {
        cleared = true;
        score += kLifeBonus * lives;
    } else if (ballY - kBallRadius > kHeight) {
        // The ball counts as lost once it is fully below 500. With lives left it is served again
        // from the paddle.
        if (--lives > 0) {
            resetBall();
        } else {
            lost = true;
        }
    }
    return {hit, cleared, lost};
}

}  // namespace tolvaren
