/*
 * Tests the brick breaker engine by writing its public ball, brick, paddle and life fields and
 * stepping it with fixed frame times. It checks the wall layout for each difficulty, paddle bounce
 * angles, how bricks take hits and score, clearing with the life bonus, losing balls and the game,
 * and the clamping of the paddle and of frame time. openField leaves one brick far from the ball,
 * so a step tests paddle and wall behaviour without ever clearing the board.
 */
#include "games/brick_breaker/logic/brick_breaker_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tolvaren {
namespace {

constexpr double kFrame = 0.016;
// A frame of exactly 1/64 s: speeds of 64 move exactly one unit.
constexpr double kExactFrame = 1.0 / 64;

// An engine with one brick far from the ball's path, so nothing clears.
BrickBreakerEngine openField(GameDifficulty difficulty = GameDifficulty::easy) {
    BrickBreakerEngine engine(difficulty);
    // The lone brick sits near the top right at x 300, far from where these tests send the ball.
    engine.bricks = {{300, 20, 40, 20, 1, 0}};
    return engine;
}

TEST(BrickBreakerEngineTest, TheWallIsSevenColumnsOfTheDifficultysRows) {
    struct Case {
        GameDifficulty difficulty;
        double paddle, speed;
        int rows;
    };
    // Each harder level has a narrower paddle, a ball 60 faster and one more row of bricks.
    const std::vector<Case> cases = {{GameDifficulty::easy, 112, 270, 4},
                                     {GameDifficulty::normal, 92, 330, 5},
                                     {GameDifficulty::hard, 78, 390, 6},
                                     {GameDifficulty::expert, 66, 450, 7}};
    for (const Case& c : cases) {
        const BrickBreakerEngine engine(c.difficulty);
        EXPECT_EQ(engine.paddleWidth(), c.paddle);
        EXPECT_EQ(engine.ballSpeed(), c.speed);
        ASSERT_EQ(engine.bricks.size(), static_cast<std::size_t>(7 * c.rows));
        for (std::size_t i = 0; i < engine.bricks.size(); ++i) {
            const BrickItem& brick = engine.bricks[i];
            const int row = static_cast<int>(i) / 7;
            const int col = static_cast<int>(i) % 7;
            // Columns step by 354 / 7, about 50.57, and bricks are 312 / 7, about 44.57, wide,
            // leaving 6 units between them; column 1, for example, starts near 56.57.
            EXPECT_NEAR(brick.x, 6 + col * 354.0 / 7, 1e-9);
            // Rows are 26 apart and bricks 20 tall, so rows are 6 apart as well.
            EXPECT_EQ(brick.y, 46 + 26 * row);
            EXPECT_NEAR(brick.w, 312.0 / 7, 1e-9);
            EXPECT_EQ(brick.h, 20);
            EXPECT_EQ(brick.colorIndex, row % 6);
            EXPECT_EQ(brick.hits, c.difficulty == GameDifficulty::expert && row < 2 ? 2 : 1);
        }
        // The last column's right edge lands exactly on 354.
        EXPECT_NEAR(engine.bricks.back().x + engine.bricks.back().w, 354, 1e-9);
        // The ball starts above the paddle, 60 degrees up and to the right.
        EXPECT_EQ(engine.ballX, 180);
        EXPECT_EQ(engine.ballY, 450);
        // At 60 degrees above the horizontal, vx is speed x cos 60 = speed / 2 and vy is -speed x
        // sin 60.
        EXPECT_NEAR(engine.ballVX, c.speed * 0.5, 1e-9);
        EXPECT_NEAR(engine.ballVY, -c.speed * std::sqrt(3.0) / 2, 1e-9);
    }
}

TEST(BrickBreakerEngineTest, ThePaddleSetsTheAngleFromTheContactPoint) {
    struct Case {
        double offset;  // of the ball from the paddle's centre, easy (half width 56)
        double angleFromVertical;
    };
    // On easy the half width is 56: an offset of 28 gives 30 degrees, 56 gives 60, and 64 is still
    // within 8 of the end, so it is clamped to 60.
    const std::vector<Case> cases = {{0, 0}, {28, 30}, {-28, -30}, {56, 60}, {64, 60}, {-64, -60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        BrickBreakerEngine engine = openField();
        engine.ballX = 180 + c.offset;
        engine.ballY = 452;
        engine.ballVX = 0;
        engine.ballVY = 270;
        EXPECT_FALSE(engine.step(kFrame).hit);
        // The bounce leaves the ball at y 453 rather than the 456.32 a free step would reach.
        EXPECT_EQ(engine.ballY, 453);
        const double angle = std::atan2(engine.ballVX, -engine.ballVY) * 180 / std::numbers::pi;
        EXPECT_NEAR(angle, c.angleFromVertical, 1e-9);
        // The bounce keeps the speed at 270 and only turns its direction.
        EXPECT_NEAR(std::hypot(engine.ballVX, engine.ballVY), 270, 1e-9);
    }
    // Beyond the reach of 8 past an end: no bounce.
    BrickBreakerEngine engine = openField();
    // 65 is more than 56 + 8 from the centre, so the paddle misses and the ball keeps falling.
    engine.ballX = 180 + 65;
    engine.ballY = 452;
    engine.ballVX = 0;
    engine.ballVY = 270;
    engine.step(kFrame);
    EXPECT_GT(engine.ballVY, 0);
}

TEST(BrickBreakerEngineTest, AnUpwardBallPassesThroughThePaddle) {
    BrickBreakerEngine engine = openField();
    engine.ballX = 180;
    engine.ballY = 470;
    engine.ballVX = 0;
    engine.ballVY = -270;
    engine.step(kFrame);
    // An upward ball moves the full 270 x 0.016 = 4.32 up through the paddle, with its speed
    // unchanged.
    EXPECT_DOUBLE_EQ(engine.ballY, 470 - 270 * kFrame);
    EXPECT_EQ(engine.ballVY, -270);
}

TEST(BrickBreakerEngineTest, ExpertTopRowsTakeTwoHitsScoring20Then50) {
    BrickBreakerEngine engine(GameDifficulty::expert);
    const std::size_t count = engine.bricks.size();
    // The first brick of row 0 (x 6..50.6, y 46..66), hit from above.
    engine.ballX = 28;
    // The ball starts just above the first brick of row 0 and moves down slowly, so one step
    // brings it into contact.
    engine.ballY = 38.4;
    engine.ballVX = 0;
    engine.ballVY = 1;
    EXPECT_TRUE(engine.step(kFrame).hit);
    EXPECT_EQ(engine.bricks[0].hits, 1);
    EXPECT_EQ(engine.bricks.size(), count);
    // The first hit scores 20 and leaves the brick in place with one hit left.
    EXPECT_EQ(engine.score, 20);
    EXPECT_LT(engine.ballVY, 0);
    // The ball is put back above the brick for a second, identical hit.
    engine.ballY = 38.4;
    engine.ballVY = 1;
    EXPECT_TRUE(engine.step(kFrame).hit);
    EXPECT_EQ(engine.bricks.size(), count - 1);
    // The second hit removes the brick and adds 50, for 70 in all.
    EXPECT_EQ(engine.score, 70);
}

TEST(BrickBreakerEngineTest, BrickContactReversesTheAxisOfTheLargerOffset) {
    struct Case {
        double x, y, vx, vy;
        bool reversesX;
    };
    // The brick spans x 100..140 and y 100..120; after one exact frame the
    // ball is at (x + vx / 64, y + vy / 64).
    const std::vector<Case> cases = {
        {95, 95, 64, 64, false},     // the corner: |dx| = |dy| = 4 reverses vy
        {93, 110, 64, 0, true},      // the left side
        {120, 127, 0, -64, false},   // the bottom
        {145, 99, -64, 64, true},    // right side, dx 4 and dy 0 after the move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        BrickBreakerEngine engine(GameDifficulty::easy);
        engine.bricks = {{100, 100, 40, 20, 2, 0}, {300, 20, 40, 20, 1, 0}};
        engine.ballX = c.x;
        engine.ballY = c.y;
        engine.ballVX = c.vx;
        engine.ballVY = c.vy;
        EXPECT_TRUE(engine.step(kExactFrame).hit);
        EXPECT_EQ(engine.ballVX, c.reversesX ? -c.vx : c.vx);
        EXPECT_EQ(engine.ballVY, c.reversesX ? c.vy : -c.vy);
    }
}

TEST(BrickBreakerEngineTest, OnlyTheFirstOfTwoTouchedBricksIsHit) {
    BrickBreakerEngine engine(GameDifficulty::easy);
    engine.bricks = {{100, 100, 40, 20, 1, 0}, {146, 100, 40, 20, 1, 1}, {300, 20, 40, 20, 1, 0}};
    // x 143 lies in the gap between the two bricks, 140 and 146, and moving up one unit from 126
    // the ball touches both, yet only the one earlier in the list is removed.
    engine.ballX = 143;
    engine.ballY = 126;
    engine.ballVX = 0;
    engine.ballVY = -64;
    EXPECT_TRUE(engine.step(kExactFrame).hit);
    ASSERT_EQ(engine.bricks.size(), 2u);
    EXPECT_EQ(engine.bricks[0].x, 146);
    EXPECT_EQ(engine.score, 50);
}

TEST(BrickBreakerEngineTest, BreakingTheLastBrickAddsTheLifeBonusAndWins) {
    for (int lives : {3, 1}) {
        BrickBreakerEngine engine(GameDifficulty::normal);
        engine.bricks = {{100, 100, 40, 20, 1, 0}};
        engine.lives = lives;
        engine.score = 1000;
        engine.ballX = 120;
        engine.ballY = 127;
        engine.ballVX = 0;
        engine.ballVY = -64;
        EXPECT_EQ(engine.step(kExactFrame), (BrickStepResult{true, true, false}));
        EXPECT_TRUE(engine.cleared);
        // The life bonus is 200 per remaining life: 1650 with three lives, 1250 with one.
        EXPECT_EQ(engine.score, 1000 + 50 + 200 * lives);
        // Final: nothing moves.
        const double y = engine.ballY;
        EXPECT_EQ(engine.step(kFrame), (BrickStepResult{false, true, false}));
        EXPECT_EQ(engine.ballY, y);
    }
}

TEST(BrickBreakerEngineTest, LostBallsRestartFromThePaddleAndTheThirdEndsTheGame) {
    BrickBreakerEngine engine = openField(GameDifficulty::normal);
    engine.setPaddleX(100);
    for (int lost = 1; lost <= 3; ++lost) {
        engine.ballX = 250;
        // Moving down at 330 from y 507, the ball passes the bottom within one step.
        engine.ballY = 507;
        engine.ballVX = 0;
        engine.ballVY = 330;
        const BrickStepResult result = engine.step(kFrame);
        EXPECT_EQ(engine.lives, 3 - lost);
        EXPECT_EQ(result.lost, lost == 3);
        if (lost < 3) {
            // After a lost ball it restarts above the paddle at x 100, heading up and to the
            // right.
            EXPECT_EQ(engine.ballX, 100);
            EXPECT_EQ(engine.ballY, 450);
            EXPECT_GT(engine.ballVX, 0);
            EXPECT_LT(engine.ballVY, 0);
        }
    }
    EXPECT_TRUE(engine.lost);
    // Once lost, stepping only reports the loss again.
    EXPECT_EQ(engine.step(kFrame), (BrickStepResult{false, false, true}));
}

TEST(BrickBreakerEngineTest, ThePaddleStaysHalfItsWidthFromTheWalls) {
    BrickBreakerEngine engine(GameDifficulty::easy);
    engine.setPaddleX(0);
    // On easy the paddle's centre stays within 56 of each wall, here between 56 and 304.
    EXPECT_EQ(engine.paddleX, 56);
    engine.movePaddle(-24);
    EXPECT_EQ(engine.paddleX, 56);
    engine.setPaddleX(1000);
    EXPECT_EQ(engine.paddleX, 304);
    engine.movePaddle(-24);
    // movePaddle is relative: from 304, moving by -24 gives 280.
    EXPECT_EQ(engine.paddleX, 280);
}

TEST(BrickBreakerEngineTest, FrameTimeIsClamped) {
    // A step of 0.5 s is clamped to 0.03 s, and a step of 0 is raised to 0.001 s.
    for (auto [dt, advanced] : {std::pair{0.5, 0.03}, std::pair{0.0, 0.001}}) {
        BrickBreakerEngine engine(GameDifficulty::normal);
        const double vx = engine.ballVX;
        const double vy = engine.ballVY;
        engine.step(dt);
        EXPECT_DOUBLE_EQ(engine.ballX, 180 + vx * advanced);
        EXPECT_DOUBLE_EQ(engine.ballY, 450 + vy * advanced);
    }
}

}  // namespace
}  // namespace tolvaren
