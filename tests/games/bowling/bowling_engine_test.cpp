/*
 * Tests the bowling engine directly: the fixed ten-pin rack, the pins that straight rolls knock
 * down, 15 points per pin plus the strike and spare bonuses, how frames and rolls advance to game
 * over, curve and lane-edge clamping, and frame-time clamping. The tests write public fields such
 * as frame and pins to reach a state quickly. They call setAimX and bowl, then step with fixed
 * frames until the roll resolves.
 */
#include "games/bowling/logic/bowling_engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvaren {
namespace {

// A fixed step of 16 ms, close to a 60 Hz frame.
constexpr double kFrame = 0.016;

// Rolls the ball to the end of the lane; the pins felled on the way.
int rollOut(BowlingEngine& engine) {
    int felled = 0;
    for (int i = 0; i < 200 && engine.rolling; ++i) {
        const int frameBefore = engine.frame;
        const int rollBefore = engine.roll;
        felled += engine.step(kFrame);
        if (engine.frame != frameBefore || engine.roll != rollBefore) {
            break;
        }
    }
    return felled;
}

// Keeps rack order, so tests can compare exact lists of standing pin positions.
std::vector<std::pair<double, double>> standing(const BowlingEngine& engine) {
    std::vector<std::pair<double, double>> left;
    for (const BowlingPin& pin : engine.pins) {
        if (pin.standing) {
            left.emplace_back(pin.x, pin.y);
        }
    }
    return left;
}

TEST(BowlingEngineTest, TheRackFileHoldsTenPinsInFourRows) {
    const auto& rack = BowlingEngine::rack();
    ASSERT_EQ(rack.size(), 10u);
    EXPECT_EQ(rack[0].x, 150);
    EXPECT_EQ(rack[0].y, 128);
    EXPECT_EQ(rack[2].x, 164);
    EXPECT_EQ(rack[6].x, 108);
    EXPECT_EQ(rack[9].x, 192);
    EXPECT_EQ(rack[9].y, 56);
    const BowlingEngine engine;
    EXPECT_EQ(standing(engine).size(), 10u);
    EXPECT_EQ(engine.ballX, 150);
    EXPECT_EQ(engine.ballY, 452);
    EXPECT_FALSE(engine.rolling);
}

TEST(BowlingEngineTest, StraightBallsFellThePinsOfTheirLine) {
    using Pins = std::vector<std::pair<double, double>>;
    struct Case {
        double x;
        int felled;
        Pins left;
    };
    const Case cases[] = {
        {136, 10, {}},
        {150, 8, {{108, 56}, {192, 56}}},
        {164, 9, {{108, 56}}},
        {42, 0, {{150, 128}, {136, 104}, {164, 104}, {122, 80}, {150, 80}, {178, 80}, {108, 56}, {136, 56},
                 {164, 56}, {192, 56}}},
    };
    for (const Case& c : cases) {
        // In frame 10 the pins stay as they fell once the roll is over.
        BowlingEngine engine;
        engine.frame = 10;
        engine.setAimX(c.x);
        ASSERT_TRUE(engine.bowl());
        const int felled = rollOut(engine);
        EXPECT_FALSE(engine.rolling);
        EXPECT_EQ(felled, c.felled) << c.x;
        EXPECT_EQ(standing(engine), c.left) << c.x;
        // Each pin scores 15, and a strike adds 100: ten pins give 250 and eight give 120.
        EXPECT_EQ(engine.score, 15 * c.felled + (c.felled == 10 ? 100 : 0)) << c.x;
    }
}

TEST(BowlingEngineTest, AStrikeScores250AndMovesToTheNextFrame) {
    BowlingEngine engine;
    engine.setAimX(136);
    engine.bowl();
    rollOut(engine);
    EXPECT_EQ(engine.score, 250);
    EXPECT_EQ(engine.frame, 2);
    EXPECT_EQ(engine.roll, 1);
    // After a strike a full rack stands again, and the ball is back at its start.
    EXPECT_EQ(standing(engine).size(), 10u);
    EXPECT_EQ(engine.ballX, 150);
    EXPECT_EQ(engine.ballY, 452);
    EXPECT_FALSE(engine.rolling);
}

TEST(BowlingEngineTest, TheSecondRollFindsThePinsLeftAndASpareAddsFifty) {
    BowlingEngine engine;
    engine.setAimX(150);
    engine.bowl();
    rollOut(engine);
    // Eight pins at 15 each; the roll advances within frame 1.
    EXPECT_EQ(engine.score, 120);
    EXPECT_EQ(engine.frame, 1);
    EXPECT_EQ(engine.roll, 2);
    const std::vector<std::pair<double, double>> corners{{108, 56}, {192, 56}};
    EXPECT_EQ(standing(engine), corners);
    EXPECT_FALSE(engine.rolling);

    // Only one corner can be reached: no bonus, and on to frame 2.
    BowlingEngine open = engine;
    open.setAimX(108);
    open.bowl();
    rollOut(open);
    EXPECT_EQ(open.score, 135);
    EXPECT_EQ(open.frame, 2);
    EXPECT_EQ(open.roll, 1);

    // With the other corner gone the same roll is a spare.
    engine.pins.back().standing = false;
    engine.setAimX(108);
    engine.bowl();
    rollOut(engine);
    // The 15 points for the last pin plus the 50 spare bonus.
    EXPECT_EQ(engine.score, 120 + 15 + 50);
    EXPECT_EQ(engine.frame, 2);
}

TEST(BowlingEngineTest, TenStrikesMakeThe2500MaximumAndFrameTenEndsTheGame) {
    BowlingEngine engine;
    for (int frame = 1; frame <= 10; ++frame) {
        ASSERT_EQ(engine.frame, frame);
        engine.setAimX(136);
        ASSERT_TRUE(engine.bowl());
        rollOut(engine);
    }
    EXPECT_TRUE(engine.gameOver);
    EXPECT_FALSE(engine.rolling);
    EXPECT_EQ(engine.frame, 10);
    // Ten strikes at 250 each make 2500.
    EXPECT_EQ(engine.score, 2500);
    EXPECT_FALSE(engine.bowl());
    const double y = engine.ballY;
    engine.setAimX(60);
    // Once the game is over, stepping neither moves the ball nor fells pins, and the aim set just
    // before is ignored.
    EXPECT_EQ(engine.step(kFrame), 0);
    EXPECT_EQ(engine.ballY, y);
    EXPECT_NE(engine.ballX, 60);

    // Two open rolls in frame 10 end it as well, with no extra roll.
    BowlingEngine open;
    open.frame = 10;
    open.setAimX(42);
    open.bowl();
    rollOut(open);
    EXPECT_EQ(open.roll, 2);
    open.setAimX(42);
    open.bowl();
    rollOut(open);
    EXPECT_TRUE(open.gameOver);
    EXPECT_EQ(open.score, 0);
}

TEST(BowlingEngineTest, TheCurveIsClampedAndStopsAtTheLaneEdges) {
    struct Case {
        double aim, curve, vx;
    };
    // A requested curve of 150 is clamped to 140 and one of -1000 to -140, while 60 is kept; the
    // forward speed is always -540.
    for (const Case& c : {Case{150, 150, 140}, Case{150, -1000, -140}, Case{150, 60, 60}}) {
        BowlingEngine engine;
        engine.setAimX(c.aim);
        ASSERT_TRUE(engine.bowl(c.curve));
        EXPECT_EQ(engine.ballVx, c.vx);
        EXPECT_EQ(engine.ballVy, -540);
    }
    BowlingEngine engine;
    engine.setAimX(300);
    // The aim is clamped to the range 42 to 258.
    EXPECT_EQ(engine.ballX, 258);
    engine.setAimX(-5);
    EXPECT_EQ(engine.ballX, 42);
    engine.bowl(-140);
    engine.step(kFrame);
    EXPECT_DOUBLE_EQ(engine.ballX, 42 - 140 * kFrame);
    for (int i = 0; i < 10; ++i) {
        engine.step(kFrame);
    }
    // Eleven frames at -140 would carry the ball 24.64 to the left of 42, to 17.36, but the lane
    // edge stops it at 30 and zeroes the sideways speed.
    EXPECT_EQ(engine.ballX, 30);
    EXPECT_EQ(engine.ballVx, 0);
}

TEST(BowlingEngineTest, NoAimOrBowlWhileRollingAndLongFramesAreClamped) {
    BowlingEngine engine;
    ASSERT_TRUE(engine.bowl(20));
    engine.setAimX(60);
    // While the ball rolls, a new aim is ignored and bowl refuses.
    EXPECT_EQ(engine.ballX, 150);
    EXPECT_FALSE(engine.bowl());
    engine.step(0.5);
    // A 0.5 s step is clamped to 0.03 s: the ball moves 540 x 0.03 = 16.2 up and 20 x 0.03 = 0.6
    // across.
    EXPECT_DOUBLE_EQ(engine.ballY, 452 - 540 * 0.03);
    EXPECT_DOUBLE_EQ(engine.ballX, 150 + 20 * 0.03);
}

}  // namespace
}  // namespace tolvaren
