#pragma once

#include "core/registry/game_difficulty.h"

namespace tolvaren {

// Paddle tennis on a court of 460 × 300 units (y downwards): the player's
// paddle on the left at x 24, the computer's on the right at x 436, each 12
// wide and 68 high and placed by its centre y. A ball past a paddle scores
// for the other side, and the serve then goes towards the side that scored;
// the first to 7 wins. The computer paddle follows the ball's height. The
// fields are public: the view and its painter read them, tests set them.
class PongEngine {
public:
    static constexpr double kWidth = 460;
    static constexpr double kHeight = 300;
    static constexpr double kLeftPaddleX = 24;
    static constexpr double kRightPaddleX = 436;
    static constexpr double kPaddleWidth = 12;
    static constexpr double kPaddleHeight = 68;
    static constexpr double kBallRadius = 8;
    static constexpr double kServeSpeed = 270;
    static constexpr double kMaxSpeed = 520;
    // How far from a paddle's centre the ball is still returned.
    static constexpr double kReach = 42;
    static constexpr int kWinningScore = 7;

    explicit PongEngine(GameDifficulty difficulty);

    // The computer paddle's speed in units per second.
    static double aiSpeed(GameDifficulty difficulty);

    // The player's paddle centre, kept within 34..266. Accepted in every state.
    void setLeftY(double y);
    void moveLeft(double dy) { setLeftY(leftY + dy); }
    // Advances one frame (dt clamped to 0.001..0.03 s); true when a point
    // was scored in it.
    bool step(double dt);

    GameDifficulty difficulty;
    double leftY = 150;
    double rightY = 150;
    double ballX = 230;
    double ballY = 150;
    double ballVx = 270;
    double ballVy = 110;
    int playerScore = 0;
    int aiScore = 0;
    bool gameOver = false;

private:
    void resetBall(bool toRight);
};

}  // namespace tolvaren
