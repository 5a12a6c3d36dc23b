#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// A platform 13 units thick whose top edge is at y; vx is its sideways
// speed (0 for a still one).
struct JumpPlatform {
    double x = 0;
    double y = 0;
    double width = 0;
    bool spring = false;
    double vx = 0;
};

// Platform jump in a window of 360 × 520 units (y downwards): a ball of
// radius 14 bounces off every platform it falls onto (-490 units/s, -710.5
// on a spring pad) against a gravity of 980; when it rises above the camera
// line at y 218.4 everything shifts down instead and new platforms appear
// above, 62 to 76 units apart. Falling out of the window ends the game; the
// score is the height climbed / 5. The difficulty sets the platform width
// and, on hard and expert, moving platforms; the layout comes from the
// seeded generator. Fields are public: the view draws them and tests set
// them.
class PlatformJumpEngine {
public:
    static constexpr double kWidth = 360;
    static constexpr double kHeight = 520;
    static constexpr double kBallRadius = 14;
    static constexpr double kThickness = 13;
    static constexpr double kCameraLine = 218.4;
    static constexpr double kBounceSpeed = -490;
    static constexpr double kSpringSpeed = -710.5;

    PlatformJumpEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // Puts the ball at x, clamped to 14 .. 346 (touch).
    void setPlayerX(double x);
    // Moves the ball by dx, wrapping across the side edges (keys).
    void movePlayer(double dx);
    // Advances one frame (dt clamped to 0.001 .. 0.03 s); true when the ball
    // bounced off a platform in it.
    bool step(double dt);
    int score() const;

    static double platformWidth(GameDifficulty difficulty);
    static bool hasMovingPlatforms(GameDifficulty difficulty);

    GameDifficulty difficulty;
    SeededRandom random;
    double playerX = 180;
    double playerY = 440;
    double velocityY = kBounceSpeed;
    double climbed = 0;
    bool gameOver = false;
    std::vector<JumpPlatform> platforms;

private:
    void initPlatforms();
    JumpPlatform makePlatform(double y);
};

}  // namespace tolvaren
