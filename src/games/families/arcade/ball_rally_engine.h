#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>

namespace tolvaren {

// The settings of one ball rally variant. accentColor (0xAARRGGBB) paints the
// player's paddle, courtColor the court; icon is carried, not drawn.
struct BallRallyConfig {
    int targetPoints = 5;
    double ballSpeed = 240.0;  // serve speed in court units per second
    std::uint32_t accentColor = 0xFF3B82F6;
    std::uint32_t courtColor = 0xFF0F172A;
    std::string icon;
};

// Ball rally rules on a 320 × 420 court (y downwards): the player's paddle
// guards the bottom edge (centre y 394), the computer's the top (y 24).
// step() advances the ball by a fixed 0.016 s: side walls bounce, the
// computer paddle follows the ball at ballSpeed × 0.62, a return off the
// player's paddle scores 25 and speeds the ball up by 4 % (3 % off the
// computer's), never beyond 420; a ball past the top edge is the player's
// point (+150), past the bottom the computer's. The first side to reach
// targetPoints ends the match. Every serve draws one nextDouble for its angle.
class BallRallyEngine {
public:
    static constexpr double kWidth = 320.0;
    static constexpr double kHeight = 420.0;
    static constexpr double kPlayerY = 394.0;
    static constexpr double kAiY = 24.0;
    static constexpr double kPaddleWidth = 76.0;
    static constexpr double kPaddleHeight = 14.0;
    static constexpr double kBallRadius = 10.0;
    static constexpr double kDt = 0.016;
    static constexpr double kMaxVy = 420.0;
    static constexpr int kReturnPoints = 25;
    static constexpr int kPointPoints = 150;

    BallRallyEngine(BallRallyConfig config, std::uint64_t seed);

    // Paddles to the middle, points and score to 0, then a serve towards the
    // player (the generator goes on).
    void reset();
    // One tick of 16 ms; nothing after the end.
    void step();
    // The player's paddle centre, clamped to 38..282.
    void movePlayer(double x);

    const BallRallyConfig& config() const { return config_; }
    double playerX() const { return playerX_; }
    double aiX() const { return aiX_; }
    double ballX() const { return ballX_; }
    double ballY() const { return ballY_; }
    double vx() const { return vx_; }
    double vy() const { return vy_; }
    int playerPoints() const { return playerPoints_; }
    int aiPoints() const { return aiPoints_; }
    int score() const { return score_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Places the ball and its velocity (tests set up positions with it).
    void setBall(double x, double y, double vx, double vy);
    void setAiX(double x) { aiX_ = x; }

private:
    void serve(bool towardsPlayer);

    BallRallyConfig config_;
    SeededRandom random_;
    double playerX_ = 160.0;
    double aiX_ = 160.0;
    double ballX_ = 160.0;
    double ballY_ = 210.0;
    double vx_ = 0.0;
    double vy_ = 0.0;
    int playerPoints_ = 0;
    int aiPoints_ = 0;
    int score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
