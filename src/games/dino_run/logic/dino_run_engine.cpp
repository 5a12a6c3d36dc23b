/*
 * Advances dino run frame by frame. Speed ramps up, the runner follows a jump arc under gravity,
 * and a countdown spawns cacti of random size at the right edge. Each cactus slides left until it
 * touches the runner or leaves the field. All randomness comes from the seeded generator.
 */
#include "games/dino_run/logic/dino_run_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr double kJumpSpeed = -560;
constexpr double kGravity = 1550;
constexpr double kSpeedUp = 8;
constexpr double kSpawnX = 480;
constexpr double kHitLeft = 70;
constexpr double kHitRight = 90;
constexpr double kFeetAllowance = 4;

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

DinoRunEngine::DinoRunEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty(difficulty), random(makeRandom(seed)), speed_(startSpeed(difficulty)) {}

double DinoRunEngine::startSpeed(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 210;
        case GameDifficulty::normal: return 260;
        case GameDifficulty::hard: return 320;
        case GameDifficulty::expert: return 380;
    }
    return 260;
}

int DinoRunEngine::score() const {
    return static_cast<int>(std::floor(distance / 10));
}

void DinoRunEngine::jump() {
    if (!gameOver && onGround()) {
        velocityY = kJumpSpeed;
    }
}

void DinoRunEngine::step(double dt) {
    if (gameOver) {
        return;
    }
    // Example: a 0.2 s frame is stepped as 0.03 s, so at 640 units/s a cactus moves at most 19.2
    // units per step.
    dt = std::clamp(dt, 0.001, 0.03);
    speed_ = std::min(kMaxSpeed, speed_ + kSpeedUp * dt);
    distance += speed_ * dt;

    velocityY += kGravity * dt;
    runnerY += velocityY * dt;
    if (runnerY >= kStandingY) {
        runnerY = kStandingY;
        velocityY = 0;
    }

    spawnCountdown -= dt;
    if (spawnCountdown <= 0) {
        const double h = random.nextDouble();
        const double w = random.nextDouble();
        obstacles.push_back({kSpawnX, 18 + 14 * w, 28 + 22 * h});
        const double f = random.nextDouble();
        // The delay is scaled by the current speed, so the gap in distance stays between 228 and
        // 432 units. Example: f 0 at speed 240 waits 0.95 s.
        spawnCountdown = (0.95 + 0.85 * f) * 240 / speed_;
    }

    for (CactusObstacle& cactus : obstacles) {
        cactus.x -= speed_ * dt;
        if (cactus.x < kHitRight && cactus.x + cactus.width > kHitLeft &&
            runnerY + kRunnerHeight - kFeetAllowance > kGround - cactus.height) {
            gameOver = true;
            return;
        }
    }
    // A hit returns before this point, so the field stays as it was at the collision.
    std::erase_if(obstacles, [](const CactusObstacle& cactus) { return cactus.x + cactus.width < -10; });
}

}  // namespace tolvaren
