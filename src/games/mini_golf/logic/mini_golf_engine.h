#pragma once

#include <vector>

namespace tolvaren {

// A wall of a hole: an axis-aligned rectangle, (x, y) its top left corner.
struct GolfObstacle {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

// A five-hole putting course on a 340 × 500 green (y downwards). Each hole
// starts with the ball at rest on the tee (170, 440); the strokes add up
// over the whole course. The course is the same every game and ignores the
// difficulty. Fields are public for the view, its painter and tests.
class MiniGolfEngine {
public:
    static constexpr double kWidth = 340;
    static constexpr double kHeight = 500;
    static constexpr double kBallRadius = 10;
    static constexpr double kRail = 12;
    static constexpr double kCupRadius = 16;
    static constexpr double kTeeX = 170;
    static constexpr double kTeeY = 440;
    static constexpr double kMinPutt = 15;
    static constexpr double kMaxPutt = 680;
    static constexpr double kStopSpeed = 4;
    static constexpr int kHoles = 5;

    struct Hole {
        double cupX = 0;
        double cupY = 0;
        std::vector<GolfObstacle> walls;
    };

    // The course in hole order.
    static const std::vector<Hole>& course();
    // The score of a round of `strokes` putts: 1500 - 60 a stroke, at least 100.
    static int scoreFor(int strokes);

    MiniGolfEngine();

    // Loads the hole's cup and walls with the ball at rest on the tee; any
    // number other than 1 to 4 loads hole 5.
    void loadHole(int number);
    bool isMoving() const;
    // Rolls the ball along (dx, dy) at its length, capped at 680; refused
    // when finished, while the ball moves or below a length of 15.
    bool putt(double dx, double dy);
    // Advances one frame (dt clamped to 0.001..0.03 s); true when the ball
    // dropped into the cup in it.
    bool step(double dt);

    int hole = 1;
    double ballX = kTeeX;
    double ballY = kTeeY;
    double vx = 0;
    double vy = 0;
    double cupX = 0;
    double cupY = 0;
    std::vector<GolfObstacle> walls;
    int strokes = 0;
    bool finished = false;
};

}  // namespace tolvaren
