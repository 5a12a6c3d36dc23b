#pragma once

#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <vector>

namespace tolvaren {

// One ball on the pool table: number 0 is the cue ball, 1 to 6 the coloured
// balls, 8 the black ball.
struct PoolBall {
    int number = 0;
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    bool potted = false;
};

// A single-player pool rack on a 320 × 500 table (y downwards): sink the six
// coloured balls, then the 8 ball. Sinking the 8 ball early loses, sinking
// the cue ball costs 50 points (never below 0). Every game starts from the
// same rack; the fields are public for the view, its painter and tests.
class EightBallEngine {
public:
    static constexpr double kWidth = 320;
    static constexpr double kHeight = 500;
    static constexpr double kBallRadius = 11;
    static constexpr double kCushion = 12;
    static constexpr double kPocketRadius = 20;
    static constexpr double kMinShot = 15;
    static constexpr double kMaxShot = 720;
    static constexpr double kStopSpeed = 4;
    static constexpr int kPotPoints = 120;
    static constexpr int kEightBallPoints = 400;
    static constexpr int kScratchPenalty = 50;

    struct Spot {
        double x = 0;
        double y = 0;
    };
    // A ball of the rack as laid out at the start, with its colour (ARGB).
    struct RackBall {
        int number = 0;
        Spot at;
        std::uint32_t color = 0;
    };

    // The pocket centres, in the order they are tested.
    static const std::vector<Spot>& pockets();
    // The rack in list order, cue ball first.
    static const std::vector<RackBall>& rack();
    static std::uint32_t colorOf(int number);
    // The rolling friction applied to both velocity components each step.
    static double friction(GameDifficulty difficulty);

    explicit EightBallEngine(GameDifficulty difficulty);

    const PoolBall& cueBall() const { return balls.front(); }
    // Any ball on the table faster than 4 units per second along an axis.
    bool isMoving() const;
    // Sends the cue ball along (dx, dy) at its length, capped at 720; refused
    // once the game is over, while a ball moves or below a length of 15.
    bool shoot(double dx, double dy);
    // Advances one frame (dt clamped to 0.001..0.03 s); true when a ball
    // dropped into a pocket in it.
    bool step(double dt);

    GameDifficulty difficulty;
    std::vector<PoolBall> balls;
    int score = 0;
    bool won = false;
    bool lost = false;

private:
    void setupRack();
    void move(PoolBall& ball, double dt) const;
    void collide();
    bool pocket();
};

}  // namespace tolvaren
