/*
 * Runs the racing game one frame at a time. step raises the road speed, adds distance, counts down
 * to the next rival, moves every rival down and stops at the first crash. Lane input goes through
 * setLane, which ignores changes once gameOver is set, so the lane freezes at the crash.
 */
#include "games/mini_racing/logic/mini_racing_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr double kSpeedUp = 10;
constexpr double kCrashReach = 54;
constexpr double kGoneBelow = 562;

// static_cast from int64 to uint64 wraps modulo 2^64, so a negative seed maps to a distinct
// unsigned seed.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

MiniRacingEngine::MiniRacingEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty(difficulty), random(makeRandom(seed)), speed_(startSpeed(difficulty)) {}

double MiniRacingEngine::startSpeed(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 220;
        case GameDifficulty::normal: return 280;
        case GameDifficulty::hard: return 340;
        case GameDifficulty::expert: return 410;
    }
    // Reached only for a value outside the four enumerators; it falls back to the normal speed.
    return 280;
}

int MiniRacingEngine::score() const {
    return static_cast<int>(std::floor(distance / 8));
}

void MiniRacingEngine::moveLane(int delta) {
    setLane(lane + delta);
}

void MiniRacingEngine::setLane(int to) {
    if (!gameOver) {
        lane = std::clamp(to, 0, 2);
    }
}

void MiniRacingEngine::step(double dt) {
    if (gameOver) {
        return;
    }
    dt = std::clamp(dt, 0.001, 0.03);
    speed_ = std::min(kMaxSpeed, speed_ + kSpeedUp * dt);
    distance += speed_ * dt;

    spawnCountdown -= dt;
    if (spawnCountdown <= 0) {
        const int rivalLane = static_cast<int>(random.nextInt(3));
        const int colour = static_cast<int>(random.nextInt(5));
        // The new rival's centre sits one car length above the top edge, so the whole car starts
        // off the road.
        rivals.push_back({rivalLane, -kCarLength, colour});
        const double f = random.nextDouble();
        // The gap shrinks as the road speeds up. At 280 units/s it is 0.72 to 1.17 s; at the 680
        // cap it is about 0.30 to 0.48 s.
        spawnCountdown = (0.72 + 0.45 * f) * 280 / speed_;
    }

    for (RivalCar& rival : rivals) {
        rival.y += speed_ * dt;
        if (rival.lane == lane && std::abs(rival.y - kPlayerY) < kCrashReach) {
            gameOver = true;
            // Returning here skips the erase, and rivals after the crashing one keep this frame's
            // old y.
            return;
        }
    }
    std::erase_if(rivals, [](const RivalCar& rival) { return rival.y > kGoneBelow; });
}

}  // namespace tolvaren
