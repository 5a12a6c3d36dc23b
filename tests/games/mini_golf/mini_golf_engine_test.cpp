/*
 * Tests the mini golf engine's course data, putting rules, stepping physics, cup drops, hole
 * loading and scoring. Each test builds a fresh engine, which starts on hole 1 with the ball on
 * its tee. It then sets fields such as ballX or vx directly and calls step with one 16 ms frame.
 * Finally it checks the exact position and velocity, so the expected numbers trace the engine's
 * order of moving, bouncing and applying friction.
 */
#include "games/mini_golf/logic/mini_golf_engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvaren {
namespace {

// One 16 ms frame. A step of dt moves the ball by velocity times dt, and friction then multiplies
// the velocity by 0.982.
constexpr double kFrame = 0.016;

// course() is indexed from 0 while hole numbers start at 1, so course[1] is hole 2. A fresh engine
// sits on hole 1 at 170,440 with the cup at 170,76.
TEST(MiniGolfEngineTest, TheCourseFileHoldsFiveHolesAndTheirWalls) {
    const auto& course = MiniGolfEngine::course();
    ASSERT_EQ(course.size(), 5u);
    const std::size_t walls[] = {1, 2, 2, 3, 3};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(course[i].walls.size(), walls[i]) << "hole " << i + 1;
    }
    EXPECT_EQ(course[1].cupX, 80);
    EXPECT_EQ(course[4].cupY, 66);
    EXPECT_EQ(course[3].walls[2].x, 120);
    EXPECT_EQ(course[4].walls[0].h, 20);
    const MiniGolfEngine engine;
    EXPECT_EQ(engine.hole, 1);
    EXPECT_EQ(engine.cupX, 170);
    EXPECT_EQ(engine.cupY, 76);
    EXPECT_EQ(engine.ballX, 170);
    EXPECT_EQ(engine.ballY, 440);
}

// A drag of length 15 to 680 becomes the velocity as it is, and a longer one is scaled to length
// 680. For example, 540,720 is 900 long, so both parts are multiplied by 680/900, giving 408,544.
// A drag 14 long is refused and costs no stroke.
TEST(MiniGolfEngineTest, PuttsBelowFifteenAreRefusedAndLongOnesCappedAt680) {
    struct Case {
        double dx, dy;
        bool accepted;
        double vx, vy;
    };
    const Case cases[] = {
        {0, -14, false, 0, 0},
        {-15, 0, true, -15, 0},
        {0, -900, true, 0, -680},
        {540, 720, true, 408, 544},
    };
    for (const Case& c : cases) {
        MiniGolfEngine engine;
        EXPECT_EQ(engine.putt(c.dx, c.dy), c.accepted);
        EXPECT_EQ(engine.strokes, c.accepted ? 1 : 0);
        EXPECT_NEAR(engine.vx, c.vx, 1e-9);
        EXPECT_NEAR(engine.vy, c.vy, 1e-9);
    }
    // A putt is refused while the ball still rolls. A speed of 4.1 counts as moving, while exactly
    // 4 counts as still.
    MiniGolfEngine rolling;
    rolling.vx = 4.1;
    EXPECT_FALSE(rolling.putt(0, -300));
    rolling.vx = 4;
    EXPECT_TRUE(rolling.putt(0, -300));
    EXPECT_EQ(rolling.strokes, 1);
}

// Hole 1's wall stands straight above the tee with its bottom face at y 262. A full-speed putt up
// the middle should never get above that face and should end lower than its highest point.
TEST(MiniGolfEngineTest, AStraightPuttOnHoleOneComesBackOffTheWall) {
    MiniGolfEngine engine;
    ASSERT_TRUE(engine.putt(0, -680));
    double highest = engine.ballY;
    for (int i = 0; i < 400 && engine.isMoving(); ++i) {
        engine.step(kFrame);
        highest = std::min(highest, engine.ballY);
    }
    EXPECT_GE(highest, 262);
    EXPECT_GT(engine.ballY, highest);
    EXPECT_EQ(engine.hole, 1);
    EXPECT_EQ(engine.strokes, 1);
}

TEST(MiniGolfEngineTest, RailsKeepTheBallInsideAt85Percent) {
    struct Case {
        double x, y, vx, vy;
        double wantX, wantY, wantVx, wantVy;
    };
    const double f = 0.982;
    // The rails keep the ball within 22..318 by 22..478. At x 25 with vx -300, the step would
    // carry the ball 4.8 to 20.2, so it is set to 22. vx then becomes +300 × 0.85 × 0.982 =
    // 250.41.
    const Case cases[] = {
        {25, 400, -300, 0, 22, 400, 0.85 * 300 * f, 0},
        {315, 400, 300, 0, 318, 400, -0.85 * 300 * f, 0},
        {300, 25, 0, -300, 300, 22, 0, 0.85 * 300 * f},
        {300, 475, 0, 300, 300, 478, 0, -0.85 * 300 * f},
    };
    for (const Case& c : cases) {
        MiniGolfEngine engine;
        engine.ballX = c.x;
        engine.ballY = c.y;
        engine.vx = c.vx;
        engine.vy = c.vy;
        engine.step(kFrame);
        EXPECT_DOUBLE_EQ(engine.ballX, c.wantX);
        EXPECT_DOUBLE_EQ(engine.ballY, c.wantY);
        EXPECT_NEAR(engine.vx, c.wantVx, 1e-9);
        EXPECT_NEAR(engine.vy, c.wantVy, 1e-9);
    }
    // A long rally along the rails never leaves them.
    MiniGolfEngine engine;
    // This is hole 2 with its walls removed and the cup moved off the board, so the diagonal putt
    // can only bounce between the rails.
    engine.loadHole(2);
    engine.walls.clear();
    engine.cupX = -100;
    ASSERT_TRUE(engine.putt(670, 123));
    for (int i = 0; i < 400; ++i) {
        engine.step(kFrame);
        ASSERT_GE(engine.ballX, 22);
        ASSERT_LE(engine.ballX, 318);
        ASSERT_GE(engine.ballY, 22);
        ASSERT_LE(engine.ballY, 478);
    }
}

TEST(MiniGolfEngineTest, WallsTurnTheBallByTheFaceItTouches) {
    // Hole 1's wall spans x 120..220, y 240..262.
    struct Case {
        const char* name;
        double x, y, vx, vy;
        double wantX, wantY, wantVx, wantVy;
    };
    const double f = 0.982;
    // The ball moves its full step first and is then pushed 2 units out through the face it
    // overlaps. Its velocity across that face is reversed, scaled by 0.85 and then by 0.982. A
    // ball wholly inside the wall is reversed without a push.
    const Case cases[] = {
        {"left face", 112, 251, 100, 0, 112 + 1.6 - 2, 251, -0.85 * 100 * f, 0},
        {"right face", 228, 251, -100, 0, 228 - 1.6 + 2, 251, 0.85 * 100 * f, 0},
        {"bottom face", 170, 270, 0, -100, 170, 270 - 1.6 + 2, 0, 0.85 * 100 * f},
        {"top face", 170, 232, 0, 100, 170, 232 + 1.6 - 2, 0, -0.85 * 100 * f},
        {"inside", 170, 251, 0, 5, 170, 251 + 5 * kFrame, 0, -0.85 * 5 * f},
        // Moving away but still overlapping: reversed all the same.
        {"leaving", 170, 268, 0, 100, 170, 268 + 1.6 + 2, 0, -0.85 * 100 * f},
    };
    for (const Case& c : cases) {
        MiniGolfEngine engine;
        engine.ballX = c.x;
        engine.ballY = c.y;
        engine.vx = c.vx;
        engine.vy = c.vy;
        engine.step(kFrame);
        EXPECT_NEAR(engine.ballX, c.wantX, 1e-9) << c.name;
        EXPECT_NEAR(engine.ballY, c.wantY, 1e-9) << c.name;
        EXPECT_NEAR(engine.vx, c.wantVx, 1e-9) << c.name;
        EXPECT_NEAR(engine.vy, c.wantVy, 1e-9) << c.name;
    }
}

// Numbers 1 to 4 load their own hole and every other number loads hole 5. Loading always puts the
// ball back on the tee at rest.
TEST(MiniGolfEngineTest, AnyHoleNumberOutsideOneToFourLoadsHoleFive) {
    for (int number : {5, 6, 0, -1, 99}) {
        MiniGolfEngine engine;
        engine.ballX = 50;
        engine.vy = 30;
        engine.loadHole(number);
        EXPECT_EQ(engine.hole, 5);
        EXPECT_EQ(engine.cupY, 66);
        EXPECT_EQ(engine.walls.size(), 3u);
        EXPECT_EQ(engine.ballX, 170);
        EXPECT_EQ(engine.vy, 0);
    }
    MiniGolfEngine engine;
    engine.loadHole(3);
    EXPECT_EQ(engine.cupX, 260);
    EXPECT_EQ(engine.walls.size(), 2u);
}

// At vy -4.05 the step moves the ball 0.0648 nearer the cup and leaves a speed of 3.98, which is
// below the 4 that counts as moving. The drop is still checked in that same step, and hole 2 loads
// with the ball on its tee.
TEST(MiniGolfEngineTest, TheCupTakesTheBallAtAnySpeedAndEvenInTheStepThatStopsIt) {
    // At rest 15 from the cup: never tested.
    MiniGolfEngine engine;
    engine.ballX = 170;
    engine.ballY = 76 + 15;
    EXPECT_FALSE(engine.step(kFrame));
    EXPECT_EQ(engine.hole, 1);
    // Rolling so slowly that this step stops it, inside the radius: drops.
    engine.vy = -4.05;
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_EQ(engine.hole, 2);
    EXPECT_EQ(engine.ballX, 170);
    EXPECT_EQ(engine.ballY, 440);
    // A fast ball crossing the cup drops too; strokes carry over.
    engine.strokes = 3;
    engine.ballX = 80;
    engine.ballY = 90;
    engine.vy = -600;
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_EQ(engine.hole, 3);
    EXPECT_EQ(engine.strokes, 3);
}

// After hole 5 the engine refuses both putt and step and keeps 7 strokes, which score 1500 − 7 ×
// 60 = 1080.
TEST(MiniGolfEngineTest, SinkingHoleFiveFinishesAndStopsEverything) {
    MiniGolfEngine engine;
    engine.loadHole(5);
    engine.strokes = 7;
    engine.ballX = 170;
    engine.ballY = 80;
    engine.vy = -200;
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_TRUE(engine.finished);
    EXPECT_EQ(engine.vy, 0);
    EXPECT_FALSE(engine.putt(0, -300));
    EXPECT_FALSE(engine.step(kFrame));
    EXPECT_EQ(engine.strokes, 7);
    EXPECT_EQ(MiniGolfEngine::scoreFor(7), 1080);
}

// The score is 1500 minus 60 per stroke, with a floor of 100. At 24 strokes the formula gives 60,
// which is raised to 100.
TEST(MiniGolfEngineTest, TheScoreFallsBySixtyAStrokeDownToOneHundred) {
    const int cases[][2] = {{0, 1500}, {1, 1440}, {5, 1200}, {23, 120}, {24, 100}, {80, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(MiniGolfEngine::scoreFor(c[0]), c[1]) << c[0];
    }
}

// The step is cut to 0.03 s, so the ball moves 3 units. Friction is applied once per step,
// whatever the elapsed time.
TEST(MiniGolfEngineTest, AHalfSecondFrameRollsTheBallForOnly003Seconds) {
    MiniGolfEngine engine;
    engine.vx = 100;
    engine.step(0.5);
    EXPECT_DOUBLE_EQ(engine.ballX, 170 + 100 * 0.03);
    EXPECT_DOUBLE_EQ(engine.vx, 100 * 0.982);
}

}  // namespace
}  // namespace tolvaren
