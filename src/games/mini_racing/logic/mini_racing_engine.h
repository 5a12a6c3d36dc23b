#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// A rival car: its lane (0 to 2), the y of its centre and its colour (0 to 4).
struct RivalCar {
    int lane = 0;
    double y = 0;
    int colour = 0;
};

// Mini racing on a road of three lanes, 500 units long (y downwards): the
// player's car stays centred at y 416 in its lane while rivals come down at
// the road's speed, which grows by 10 units/s every second up to 680. The
// lanes, colours and spacing of the rivals come from the seeded generator.
// A rival in the player's lane within 54 units of y 416 ends the game; the
// score is the distance driven / 8. Fields are public: the view draws them
// and tests set them.
class MiniRacingEngine {
public:
    static constexpr double kLength = 500;
    static constexpr double kPlayerY = 416;
    static constexpr double kCarLength = 62;
    static constexpr double kMaxSpeed = 680;

    MiniRacingEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // Moves by delta lanes, clamped to 0 .. 2; nothing once over.
    void moveLane(int delta);
    // Takes a lane, clamped to 0 .. 2; nothing once over.
    void setLane(int lane);
    // Advances one frame (dt clamped to 0.001 .. 0.03 s).
    void step(double dt);
    int score() const;
    double speed() const { return speed_; }

    static double startSpeed(GameDifficulty difficulty);

    GameDifficulty difficulty;
    SeededRandom random;
    int lane = 1;
    double distance = 0;
    double spawnCountdown = 0.6;
    bool gameOver = false;
    std::vector<RivalCar> rivals;

private:
    double speed_;
};

}  // namespace tolvaren
