#pragma once

#include "core/registry/game_difficulty.h"

namespace tolvaren {

// Air hockey on a vertical table of 340 × 520 units (y downwards): the
// player's mallet in the lower half, the computer's in the upper half, the
// puck between them. A puck through the top goal mouth scores for the
// player, through the bottom one for the computer; the first to 5 wins.
// The computer mallet chases the puck in its own half and waits in front of
// its goal while the puck is in the player's half. The fields are public:
// the view and its painter read them, tests set them.
class AirHockeyEngine {
public:
    static constexpr double kWidth = 340;
    static constexpr double kHeight = 520;
    static constexpr double kMalletRadius = 24;
    static constexpr double kPuckRadius = 15;
    static constexpr double kGoalHalfWidth = 63;
    static constexpr int kWinningScore = 5;
    static constexpr double kMinHitSpeed = 320;
    static constexpr double kMaxHitSpeed = 560;
    // Where the computer mallet waits while the puck is in the player's half.
    static constexpr double kAiWaitY = 83.2;

    explicit AirHockeyEngine(GameDifficulty difficulty);

    // The computer mallet's speed in units per second.
    static double aiSpeed(GameDifficulty difficulty);

    // Puts the player's mallet at (x, y), kept inside the lower half.
    // Accepted in every state.
    void movePlayer(double x, double y);
    // Advances one frame (dt clamped to 0.001..0.03 s); true when a goal
    // was scored in it.
    bool step(double dt);

    GameDifficulty difficulty;
    double playerX = 170;
    double playerY = 416;
    double aiX = 170;
    double aiY = 104;
    double puckX = 170;
    double puckY = 260;
    double puckVx = 120;
    double puckVy = 180;
    int playerScore = 0;
    int aiScore = 0;
    bool gameOver = false;

private:
    void resetPuck();
    // A hit of the mallet at (mx, my): true when it touched the puck.
    bool collideMallet(double mx, double my);
    // After the hits: a puck left in a mallet goes to the free spot nearest
    // to (fromX, fromY), where it stood before them, and a puck squeezed
    // between the two mallets slips out.
    void settlePuck(double fromX, double fromY);
};

}  // namespace tolvaren
