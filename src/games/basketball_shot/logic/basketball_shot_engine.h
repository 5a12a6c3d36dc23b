#pragma once

#include "core/registry/game_difficulty.h"

namespace tolvaren {

// Ten throws at a hoop on a 360 × 500 court (y downwards, no ceiling).
// Above easy the hoop slides between x 70 and 290. A basket counts when the
// ball's centre drops through the rim line (y 148) within 36.48 of the
// hoop's centre; baskets in a row score 100, 150, 200, ... The ball flies
// under gravity and bounces off the side walls; the rim deflects nothing.
// Fields are public for the view, its painter and tests.
class BasketballShotEngine {
public:
    static constexpr double kWidth = 360;
    static constexpr double kHeight = 500;
    static constexpr double kRimY = 148;
    static constexpr double kRimWidth = 76;
    static constexpr double kBasketReach = 36.48;
    static constexpr double kBallRadius = 18;
    static constexpr double kStartX = 180;
    static constexpr double kStartY = 436;
    static constexpr double kGravity = 980;
    static constexpr double kHoopLeft = 70;
    static constexpr double kHoopRight = 290;
    static constexpr int kShots = 10;

    // The hoop's speed in units per second.
    static double hoopSpeed(GameDifficulty difficulty);

    explicit BasketballShotEngine(GameDifficulty difficulty);

    // Throws the ball (vx clamped to ±360, vy to -860..-320); refused after
    // the game, while a ball flies or unless vy < -80.
    bool shoot(double vx, double vy);
    // Advances one frame (dt clamped to 0.001..0.03 s); true on a basket.
    bool step(double dt);

    GameDifficulty difficulty;
    double hoopX = 180;
    double hoopDir = 1;
    double ballX = kStartX;
    double ballY = kStartY;
    double ballVx = 0;
    double ballVy = 0;
    bool inFlight = false;
    bool scoredThisShot = false;
    int shotsLeft = kShots;
    int streak = 0;
    int score = 0;
    bool gameOver = false;

private:
    void resetBall();
};

}  // namespace tolvaren
