#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// A pair of pipes: its left edge and the gap between the two pipes.
struct PipeObstacle {
    double x = 0;
    double gapCentre = 0;
    double gapSize = 0;
    bool passed = false;
};

// Flying bird on a field of 360 × 520 units (y downwards): the bird's centre
// stays at x 96 (a square of half-size 15) while pipe pairs 54 wide scroll
// left. Nothing moves before the first flap; a flap sets the vertical speed
// to -340 against a gravity of 980. A pair whose right edge passes the
// bird's centre scores 10; touching a pipe, the ceiling or the floor ends
// the game. The difficulty sets the gap and the scroll speed; the gap
// centres come from the seeded generator. Fields are public: the view draws
// them and tests set them.
class FlyingBirdEngine {
public:
    static constexpr double kWidth = 360;
    static constexpr double kHeight = 520;
    static constexpr double kBirdX = 96;
    static constexpr double kBirdHalf = 15;
    static constexpr double kPipeWidth = 54;
    static constexpr double kFlapSpeed = -340;
    static constexpr double kGravity = 980;

    FlyingBirdEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // Kicks the bird upwards (the speed is replaced); nothing once over.
    void flap();
    // Advances one frame (dt clamped to 0.001 .. 0.03 s); true when a pair
    // was passed in it.
    bool step(double dt);

    static double gapSize(GameDifficulty difficulty);
    static double scrollSpeed(GameDifficulty difficulty);

    GameDifficulty difficulty;
    SeededRandom random;
    double birdY = 260;
    double velocityY = 0;
    bool started = false;
    bool gameOver = false;
    int score = 0;
    std::vector<PipeObstacle> pipes;

private:
    void spawnPipe(double x);
};

}  // namespace tolvaren
