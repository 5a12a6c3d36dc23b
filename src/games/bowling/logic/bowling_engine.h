#pragma once

#include <vector>

namespace tolvaren {

// A pin of the rack; fallen pins stay in the list until the next frame.
struct BowlingPin {
    double x = 0;
    double y = 0;
    bool standing = true;
};

// Ten frames of bowling on a 300 × 500 lane (y downwards, pins near the
// top). The ball rolls up the lane in a straight, possibly slanted line;
// a pin within 37 of the ball falls and topples the standing pins within 34
// of it. 15 points a pin, 100 more for a strike and 50 for a spare; no
// bonus rolls. Ignores the difficulty. Fields are public for the view, its
// painter and tests.
class BowlingEngine {
public:
    static constexpr double kWidth = 300;
    static constexpr double kHeight = 500;
    static constexpr double kStartX = 150;
    static constexpr double kStartY = 452;
    static constexpr double kRollSpeed = -540;
    static constexpr double kMaxCurve = 140;
    static constexpr double kMinAim = 42;
    static constexpr double kMaxAim = 258;
    static constexpr double kHitDistance = 37;
    static constexpr double kToppleDistance = 34;
    static constexpr int kPinPoints = 15;
    static constexpr int kStrikeBonus = 100;
    static constexpr int kSpareBonus = 50;
    static constexpr int kFrames = 10;

    struct Spot {
        double x = 0;
        double y = 0;
    };
    // The rack in list order, front row first.
    static const std::vector<Spot>& rack();

    BowlingEngine();

    // Places the ball across the lane (42..258) while no ball rolls.
    void setAimX(double x);
    // Starts a roll with a sideways speed (clamped to ±140); refused while a
    // ball rolls or after the game.
    bool bowl(double curveVx = 0);
    // Advances one frame (dt clamped to 0.001..0.03 s); the pins that fell in it.
    int step(double dt);

    std::vector<BowlingPin> pins;
    double ballX = kStartX;
    double ballY = kStartY;
    double ballVx = 0;
    double ballVy = 0;
    bool rolling = false;
    int frame = 1;
    int roll = 1;
    int score = 0;
    bool gameOver = false;

private:
    void resetFrame();
    void resetBall();
};

}  // namespace tolvaren
