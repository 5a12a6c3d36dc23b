/*
 * Pins down the pong engine's rules by setting its public fields and calling step() directly: the
 * serve, which contacts each paddle returns, the speed-up and its cap, scoring and the serve after
 * a point, the end at seven points, the computer paddle's tracking, the walls, and the clamping of
 * frame time. Each test builds a fresh normal engine and overwrites ball and paddle fields before
 * stepping. Each outcome therefore follows from one frame of 0.016 s, worked out from the numbers
 * set just before it.
 */
#include "games/pong/logic/pong_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

// One frame of 0.016 s; a ball moving at 270 covers 4.32 units in it.
constexpr double kFrame = 0.016;

// A ball about to reach the player's paddle, `offset` units below its centre,
// moving straight left at `speed`.
PongEngine approaching(double offset, double speed = 270, double x = 46) {
    // From x 46, one frame carries the ball to 41.68, across the paddle's face, so the very next
    // step decides whether it is returned.
    PongEngine engine(GameDifficulty::normal);
    engine.leftY = 150;
    engine.ballX = x;
    engine.ballY = 150 + offset;
    engine.ballVx = -speed;
    engine.ballVy = 0;
    return engine;
}

TEST(PongEngineTest, StartsServingTowardsTheComputer) {
    const PongEngine engine(GameDifficulty::normal);
    EXPECT_EQ(engine.leftY, 150);
    EXPECT_EQ(engine.rightY, 150);
    EXPECT_EQ(engine.ballX, 230);
    EXPECT_EQ(engine.ballY, 150);
    EXPECT_EQ(engine.ballVx, 270);
    EXPECT_EQ(engine.ballVy, 110);
    EXPECT_EQ(PongEngine::aiSpeed(GameDifficulty::easy), 145);
    EXPECT_EQ(PongEngine::aiSpeed(GameDifficulty::normal), 210);
    EXPECT_EQ(PongEngine::aiSpeed(GameDifficulty::hard), 275);
    EXPECT_EQ(PongEngine::aiSpeed(GameDifficulty::expert), 340);
}

TEST(PongEngineTest, ThePaddleReturnsWithin42UnitsOfItsCentre) {
    struct Case {
        double offset;
        bool returned;
    };
    // 42 is the widest offset returned and 43 the first one missed, on both sides of the centre.
    for (const Case& c : {Case{0, true}, Case{42, true}, Case{-42, true}, Case{43, false}, Case{-43, false}}) {
        SCOPED_TRACE(c.offset);
        PongEngine engine = approaching(c.offset);
        // step() returns true only when a point is scored; a return or a miss inside this frame is
        // not one.
        EXPECT_FALSE(engine.step(kFrame));
        EXPECT_EQ(engine.ballVx > 0, c.returned);
        if (c.returned) {
            // A returned ball is set to x 44, in front of the paddle, not left where it crossed.
            EXPECT_EQ(engine.ballX, 44);
            // Each return multiplies the speed by 1.06, so 270 becomes 286.2.
            EXPECT_DOUBLE_EQ(engine.ballVx, 270 * 1.06);
            // The vertical speed grows with the offset: 17 below the centre gives 17 / 34 * 280 =
            // 140, and 42 gives about 345.9, beyond 280.
            EXPECT_DOUBLE_EQ(engine.ballVy, c.offset / 34 * 280);
        }
    }
}

TEST(PongEngineTest, ABallBehindThePaddleIsNotReturned) {
    // After the move the centre is at 17.68, below x 18, though level with the paddle.
    PongEngine engine = approaching(0, 270, 17.68 + 270 * kFrame);
    engine.step(kFrame);
    EXPECT_LT(engine.ballVx, 0);
    // Just in front of that line it still is.
    PongEngine still = approaching(0, 270, 18.5 + 270 * kFrame);
    still.step(kFrame);
    EXPECT_GT(still.ballVx, 0);
}

TEST(PongEngineTest, TheComputerPaddleReturnsToo) {
    PongEngine engine(GameDifficulty::normal);
    engine.rightY = 150;
    engine.ballX = 412;
    engine.ballY = 160;
    engine.ballVx = 300;
    engine.ballVy = 0;
    engine.step(kFrame);
    // The ball moves from 412 to 416.8 and is put back at 416, meeting the paddle 10 below its
    // centre.
    EXPECT_EQ(engine.ballX, 416);
    EXPECT_DOUBLE_EQ(engine.ballVx, -300 * 1.06);
}

TEST(PongEngineTest, TenAndMoreReturnsNeverPassTheSpeedCap) {
    double speed = 270;
    // 270 * 1.06^11 is about 512.5, and the twelfth return would give about 543.3, so the cap of
    // 520 is reached within these 15 returns.
    for (int i = 0; i < 15; ++i) {
        PongEngine engine = approaching(10, speed);
        engine.step(kFrame);
        ASSERT_GT(engine.ballVx, 0);
        EXPECT_LE(engine.ballVx, 520);
        speed = engine.ballVx;
    }
    EXPECT_EQ(speed, 520);
}

TEST(PongEngineTest, EachPointServesTowardsTheSideThatScored) {
    // The computer scores: the ball leaves on the left.
    PongEngine engine(GameDifficulty::normal);
    // With the paddle at 34 and the ball at 250 no return is possible; one frame takes the ball
    // from -7 to -11.8, out on the left.
    engine.leftY = 34;
    engine.ballX = -7;
    engine.ballY = 250;
    engine.ballVx = -300;
    engine.ballVy = 0;
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_EQ(engine.aiScore, 1);
    // After the point the ball is back at the serve position, moving right at the same 270 and
    // 110.
    EXPECT_EQ(engine.ballX, 230);
    EXPECT_EQ(engine.ballY, 150);
    EXPECT_EQ(engine.ballVx, 270);
    EXPECT_EQ(engine.ballVy, 110);
    // The player scores: the ball leaves on the right.
    engine.rightY = 34;
    engine.ballX = 467;
    engine.ballY = 250;
    engine.ballVx = 300;
    engine.ballVy = 0;
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_EQ(engine.playerScore, 1);
    // A point for the player serves to the left: the horizontal sign flips and the vertical one
    // stays.
    EXPECT_EQ(engine.ballVx, -270);
    EXPECT_EQ(engine.ballVy, 110);
}

TEST(PongEngineTest, TheSeventhPointEndsTheGame) {
    PongEngine engine(GameDifficulty::normal);
    engine.playerScore = 6;
    engine.rightY = 34;
    engine.ballX = 467;
    engine.ballY = 250;
    engine.ballVx = 300;
    engine.ballVy = 0;
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_TRUE(engine.gameOver);
    EXPECT_EQ(engine.playerScore, 7);
    // Once gameOver is set, step() returns false and leaves the ball, the computer paddle and the
    // score as they are.
    const double x = engine.ballX;
    const double right = engine.rightY;
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(engine.step(kFrame));
    }
    EXPECT_EQ(engine.ballX, x);
    EXPECT_EQ(engine.rightY, right);
    EXPECT_EQ(engine.playerScore, 7);
}

TEST(PongEngineTest, TheComputerPaddleHasADeadZoneAndItsSpeed) {
    struct Case {
        double diff;
        double moved;
    };
    // At normal difficulty the computer paddle moves at most 210 * 0.016 = 3.36 per frame.
    const double speedStep = 210 * kFrame;
    // A gap of 4 either way is inside the dead zone and leaves the paddle still; 4.5 and 40 both
    // move exactly one step, so the paddle never jumps to the ball.
    const std::vector<Case> cases = {{4, 0},           {-4, 0},         {4.5, speedStep},
                                     {-4.5, -speedStep}, {40, speedStep}, {-40, -speedStep}};
    for (const Case& c : cases) {
        PongEngine engine(GameDifficulty::normal);
        engine.rightY = 150;
        engine.ballX = 230;
        engine.ballY = 150 + c.diff;
        // The ball stands still, so only the paddle moves during the step.
        engine.ballVx = 0;
        engine.ballVy = 0;
        engine.step(kFrame);
        EXPECT_NEAR(engine.rightY - 150, c.moved, 1e-9) << c.diff;
    }
}

TEST(PongEngineTest, WallsBounceAndThePaddleStaysOnTheCourt) {
    PongEngine engine(GameDifficulty::normal);
    engine.ballY = 9;
    engine.ballVy = -200;
    engine.step(kFrame);
    // From 9 at -200 the ball would reach 5.8; it is set to 8 instead and its vertical speed
    // flips.
    EXPECT_EQ(engine.ballY, 8);
    EXPECT_EQ(engine.ballVy, 200);
    // Paddle positions are clamped to 34..266 whether set directly or moved by a delta; 266 - 22 =
    // 244 stays inside.
    engine.setLeftY(-100);
    EXPECT_EQ(engine.leftY, 34);
    engine.moveLeft(1000);
    EXPECT_EQ(engine.leftY, 266);
    engine.moveLeft(-22);
    EXPECT_EQ(engine.leftY, 244);
}

TEST(PongEngineTest, FrameTimeIsClamped) {
    // A 0.5 s frame counts as 0.03 s and a zero frame as 0.001 s, checked against the serve's own
    // velocity.
    for (auto [dt, advanced] : {std::pair{0.5, 0.03}, std::pair{0.0, 0.001}}) {
        PongEngine engine(GameDifficulty::normal);
        engine.step(dt);
        EXPECT_DOUBLE_EQ(engine.ballX, 230 + 270 * advanced);
        EXPECT_DOUBLE_EQ(engine.ballY, 150 + 110 * advanced);
    }
}

}  // namespace
}  // namespace tolvaren
