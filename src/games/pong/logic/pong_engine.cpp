/*
 * Advances a pong rally one frame at a time. In each step the AI moves the right paddle toward the
 * ball, the ball moves and reflects off the top and bottom walls, and either paddle can return it
 * faster and at an angle. A ball leaving either side scores a point. Until the winning score is
 * reached, the next serve starts from the centre toward the side that scored. step returns true
 * exactly on a scored point, and once gameOver is set it does nothing.
 */
#include "games/pong/logic/pong_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// Paddle centres are clamped half a paddle from each edge, so the paddle never leaves the field.
constexpr double kMinPaddleY = PongEngine::kPaddleHeight / 2;
constexpr double kMaxPaddleY = PongEngine::kHeight - PongEngine::kPaddleHeight / 2;
// Within 4 units of the ball the AI holds still, which keeps it from jittering.
constexpr double kAiDeadZone = 4;
constexpr double kSpeedUp = 1.06;
// The vertical speed of a return per unit of distance from the paddle's centre.
constexpr double kAngleSpan = 34;
constexpr double kAngleSpeed = 280;

}  // namespace

PongEngine::PongEngine(GameDifficulty difficulty) : difficulty(difficulty) {
    resetBall(true);
}

double PongEngine::aiSpeed(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 145;
        case GameDifficulty::normal: return 210;
        case GameDifficulty::hard: return 275;
        case GameDifficulty::expert: return 340;
    }
    return 210;
}

void PongEngine::resetBall(bool toRight) {
    ballX = kWidth / 2;
    ballY = kHeight / 2;
    ballVx = toRight ? kServeSpeed : -kServeSpeed;
    ballVy = 110;
}

void PongEngine::setLeftY(double y) {
    leftY = std::clamp(y, kMinPaddleY, kMaxPaddleY);
}

bool PongEngine::step(double dt) {
    if (gameOver) {
        return false;
    }
    dt = std::clamp(dt, 0.001, 0.03);

    const double diff = ballY - rightY;
    if (std::abs(diff) > kAiDeadZone) {
        // The move is capped both by the gap and by the difficulty speed, so the paddle never
        // overshoots. On normal at dt 0.016 it moves at most 210 × 0.016 = 3.36 units.
        const double move = std::min(std::abs(diff), aiSpeed(difficulty) * dt);
        rightY = std::clamp(rightY + (diff > 0 ? move : -move), kMinPaddleY, kMaxPaddleY);
    }

    ballX += ballVx * dt;
    ballY += ballVy * dt;

    if (ballY - kBallRadius < 0) {
        ballY = kBallRadius;
        ballVy = std::abs(ballVy);
    } else if (ballY + kBallRadius > kHeight) {
        ballY = kHeight - kBallRadius;
        ballVy = -std::abs(ballVy);
    }

    const double leftFace = kLeftPaddleX + kPaddleWidth;  // 36
    // The second test skips balls already behind the paddle. Placing the ball at the face after a
    // hit stops it from being caught again next frame.
    if (ballVx < 0 && ballX - kBallRadius <= leftFace && ballX >= kLeftPaddleX - kPaddleWidth / 2 &&
        std::abs(ballY - leftY) <= kReach) {
        ballX = leftFace + kBallRadius;
        // Each return multiplies the horizontal speed by 1.06, up to kMaxSpeed.
        ballVx = std::min(std::abs(ballVx) * kSpeedUp, kMaxSpeed);
        // The return angle comes from where the ball meets the paddle: a hit 17 units below the
        // centre gives 17 / 34 × 280 = 140 units/s downward.
        ballVy = (ballY - leftY) / kAngleSpan * kAngleSpeed;
    }
    const double rightFace = kRightPaddleX - kPaddleWidth;  // 424
    if (ballVx > 0 && ballX + kBallRadius >= rightFace && ballX <= kRightPaddleX + kPaddleWidth / 2 &&
        std::abs(ballY - rightY) <= kReach) {
        ballX = rightFace - kBallRadius;
        ballVx = -std::min(std::abs(ballVx) * kSpeedUp, kMaxSpeed);
        ballVy = (ballY - rightY) / kAngleSpan * kAngleSpeed;
    }

    if (ballX < -kBallRadius) {
        // A miss on the left is the AI's point, and the next serve goes right, toward the AI. At
        // the winning score the ball is left out of play and gameOver stops further steps.
        if (++aiScore < kWinningScore) {
            resetBall(true);
        } else {
            gameOver = true;
        }
        return true;
    }
    if (ballX > kWidth + kBallRadius) {
        // A miss on the right is the player's point, and the next serve goes left, toward the
        // player.
        if (++playerScore < kWinningScore) {
            resetBall(false);
        } else {
            gameOver = true;
        }
        return true;
    }
    return false;
}

}  // namespace tolvaren
