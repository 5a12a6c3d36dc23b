#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// A cactus standing on the ground line, from y 196 - height to 196.
struct CactusObstacle {
    double x = 0;
    double width = 0;
    double height = 0;
};

// Dino run on a field of 460 × 240 units (y downwards, ground at y 196): the
// runner (32 × 42, left edge at x 64, top edge runnerY) jumps at -560 units/s
// against a gravity of 1550, only from the ground. Cacti arrive from x 480 at
// the run's speed, which grows by 8 units/s every second up to 640; their
// sizes and spacing come from the seeded generator. Touching one ends the
// game (the runner counts from x 70 to 90, its bottom 4 units higher than
// drawn). The score is the distance run / 10. Fields are public: the view
// draws them and tests set them.
class DinoRunEngine {
public:
    static constexpr double kWidth = 460;
    static constexpr double kHeight = 240;
    static constexpr double kGround = 196;
    static constexpr double kRunnerX = 64;
    static constexpr double kRunnerWidth = 32;
    static constexpr double kRunnerHeight = 42;
    static constexpr double kStandingY = 154;
    static constexpr double kMaxSpeed = 640;

    DinoRunEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // Whether the runner stands on the ground (a jump is allowed).
    bool onGround() const { return runnerY >= 153.5; }
    // Jumps from the ground; ignored in the air and once over.
    void jump();
    // Advances one frame (dt clamped to 0.001 .. 0.03 s).
    void step(double dt);
    int score() const;
    double speed() const { return speed_; }

    static double startSpeed(GameDifficulty difficulty);

    GameDifficulty difficulty;
    SeededRandom random;
    double runnerY = kStandingY;
    double velocityY = 0;
    double distance = 0;
    double spawnCountdown = 0.8;
    bool gameOver = false;
    std::vector<CactusObstacle> obstacles;

private:
    double speed_;
};

}  // namespace tolvaren
