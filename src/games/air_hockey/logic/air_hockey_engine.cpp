#include "games/air_hockey/logic/air_hockey_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr double kDamping = 0.996;
constexpr double kHitBoost = 1.05;
constexpr double kContact = 39;     // mallet radius + puck radius
constexpr double kClearance = 40;   // where a hit puts the puck, one unit clear

}  // namespace

AirHockeyEngine::AirHockeyEngine(GameDifficulty difficulty) : difficulty(difficulty) {
    resetPuck();
}

double AirHockeyEngine::aiSpeed(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 150;
        case GameDifficulty::normal: return 220;
        case GameDifficulty::hard: return 290;
        case GameDifficulty::expert: return 360;
    }
    return 220;
}

void AirHockeyEngine::resetPuck() {
    puckX = kWidth / 2;
    puckY = kHeight / 2;
    puckVx = 120;
    puckVy = 180;
}

void AirHockeyEngine::movePlayer(double x, double y) {
    playerX = std::clamp(x, kMalletRadius, kWidth - kMalletRadius);
    playerY = std::clamp(y, kHeight / 2 + kMalletRadius, kHeight - kMalletRadius);
}

bool AirHockeyEngine::step(double dt) {
    if (gameOver) {
        return false;
    }
    dt = std::clamp(dt, 0.001, 0.03);

    const double targetX = std::clamp(puckX, kMalletRadius, kWidth - kMalletRadius);
    const double targetY =
        std::clamp(puckY < kHeight / 2 ? puckY : kAiWaitY, kMalletRadius, kHeight / 2 - kMalletRadius);
    const double distance = std::hypot(targetX - aiX, targetY - aiY);
    if (distance > 2) {
        const double move = std::min(distance, aiSpeed(difficulty) * dt);
        aiX += (targetX - aiX) / distance * move;
        aiY += (targetY - aiY) / distance * move;
    }

    puckX += puckVx * dt;
    puckY += puckVy * dt;
    puckVx *= kDamping;
    puckVy *= kDamping;

    if (puckX - kPuckRadius < 0) {
        puckX = kPuckRadius;
        puckVx = std::abs(puckVx);
    } else if (puckX + kPuckRadius > kWidth) {
        puckX = kWidth - kPuckRadius;
        puckVx = -std::abs(puckVx);
    }

    bool goal = false;
    const bool inMouth = std::abs(puckX - kWidth / 2) < kGoalHalfWidth;
    if (puckY - kPuckRadius < 0) {
        if (!inMouth) {
            puckY = kPuckRadius;
            puckVy = std::abs(puckVy);
        } else {
            goal = true;
            if (++playerScore < kWinningScore) {
                resetPuck();
            } else {
                gameOver = true;
            }
        }
    } else if (puckY + kPuckRadius > kHeight) {
        if (!inMouth) {
            puckY = kHeight - kPuckRadius;
            puckVy = -std::abs(puckVy);
        } else {
            goal = true;
            if (++aiScore < kWinningScore) {
                resetPuck();
            } else {
                gameOver = true;
            }
        }
    }

    collideMallet(playerX, playerY);
    collideMallet(aiX, aiY);
    return goal;
}

void AirHockeyEngine::collideMallet(double mx, double my) {
    const double dx = puckX - mx;
    const double dy = puckY - my;
    const double q = dx * dx + dy * dy;
    if (q <= 0.001 || q >= kContact * kContact) {
        return;
    }
    const double length = std::sqrt(q);
    double nx = dx / length;
    double ny = dy / length;
    // A hit never puts the puck through a wall: the part of its direction
    // that points out of the table turns back, as the wall would turn it.
    // Put outside and pulled back next to the mallet, a puck in the
    // computer's corner was hit out again every step and never left it.
    const double x = mx + kClearance * nx;
    const double y = my + kClearance * ny;
    if (x < kPuckRadius || x > kWidth - kPuckRadius) {
        nx = -nx;
    }
    const bool inMouth = std::abs(x - kWidth / 2) < kGoalHalfWidth;
    if (!inMouth && (y < kPuckRadius || y > kHeight - kPuckRadius)) {
        ny = -ny;
    }
    puckX = mx + kClearance * nx;
    puckY = my + kClearance * ny;
    const double speed = std::clamp(std::hypot(puckVx, puckVy) * kHitBoost, kMinHitSpeed, kMaxHitSpeed);
    puckVx = nx * speed;
    puckVy = ny * speed;
}

}  // namespace tolvaren
