#pragma once

#include "core/registry/game_difficulty.h"

#include <vector>

namespace tolvaren {

struct BrickItem {
    double x = 0;  // top-left corner
    double y = 0;
    double w = 0;
    double h = 20;
    int hits = 1;        // hit points left
    int colorIndex = 0;  // the brick's row mod 6
};

// What one step did.
struct BrickStepResult {
    bool hit = false;
    bool won = false;
    bool lost = false;

    friend bool operator==(const BrickStepResult&, const BrickStepResult&) = default;
};

// Brick breaker on a field of 360 × 500 units (y downwards): the ball
// bounces off the walls, the ceiling, the bricks (one per step) and the
// paddle (top edge at y 462), whose contact point sets the angle. A
// damaging hit scores 20, a break 50; clearing the wall wins with 200 per
// life left. A ball lost past the bottom restarts from the paddle; the third
// ends the game. The difficulty sets the paddle's width, the ball's speed,
// the rows and, on expert, two-hit rows. The fields are public: the view and
// its painter read them, tests set them.
class BrickBreakerEngine {
public:
    static constexpr double kWidth = 360;
    static constexpr double kHeight = 500;
    static constexpr double kBallRadius = 8;
    static constexpr double kPaddleTop = 462;
    static constexpr double kPaddleHeight = 14;
    static constexpr double kBrickHeight = 20;
    static constexpr int kColumns = 7;
    static constexpr int kHitPoints = 20;
    static constexpr int kBreakPoints = 50;
    static constexpr int kLifeBonus = 200;
    static constexpr int kStartLives = 3;

    explicit BrickBreakerEngine(GameDifficulty difficulty);

    static double paddleWidthFor(GameDifficulty difficulty);
    static double ballSpeedFor(GameDifficulty difficulty);
    static int rowsFor(GameDifficulty difficulty);

    double paddleWidth() const { return paddleWidth_; }
    double ballSpeed() const { return ballSpeed_; }

    // The paddle's centre, kept half its width from the walls. Accepted in
    // every state.
    void setPaddleX(double x);
    void movePaddle(double dx) { setPaddleX(paddleX + dx); }
    // Advances one frame (dt clamped to 0.001..0.03 s).
    BrickStepResult step(double dt);

    GameDifficulty difficulty;
    double paddleX = 180;
    double ballX = 180;
    double ballY = 450;
    double ballVX = 0;
    double ballVY = 0;
    int lives = kStartLives;
    int score = 0;
    bool cleared = false;
    bool lost = false;
    std::vector<BrickItem> bricks;  // row by row

private:
    void buildBricks();
    void resetBall();

    double paddleWidth_;
    double ballSpeed_;
};

}  // namespace tolvaren
