/*
 * Checks AirHockeyEngine's rules by setting its public positions, velocities and scores directly,
 * calling step with one frame time and reading the fields back. step returns true on a frame in
 * which a goal is scored and false otherwise. The tests cover the start state, the width of the
 * goal mouth, wall bounces, mallet hits and their speed limits, where and how fast the computer's
 * mallet moves, the end at five goals, the player's box and the frame time clamp. clearTable parks
 * both mallets by the left edge, so a test's puck meets only what that test places.
 */
#include "games/air_hockey/logic/air_hockey_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

constexpr double kFrame = 0.016;

// An engine whose mallets stand far from the puck's path.
AirHockeyEngine clearTable(GameDifficulty difficulty = GameDifficulty::normal) {
    AirHockeyEngine engine(difficulty);
    engine.movePlayer(24, 496);
    engine.aiX = 24;
    engine.aiY = 236;
    return engine;
}

TEST(AirHockeyEngineTest, StartsWithThePuckHeadingForThePlayer) {
    const AirHockeyEngine engine(GameDifficulty::normal);
    EXPECT_EQ(engine.playerX, 170);
    EXPECT_EQ(engine.playerY, 416);
    EXPECT_EQ(engine.aiX, 170);
    EXPECT_EQ(engine.aiY, 104);
    EXPECT_EQ(engine.puckX, 170);
    EXPECT_EQ(engine.puckY, 260);
    EXPECT_EQ(engine.puckVx, 120);
    EXPECT_EQ(engine.puckVy, 180);
    EXPECT_EQ(AirHockeyEngine::aiSpeed(GameDifficulty::easy), 150);
    EXPECT_EQ(AirHockeyEngine::aiSpeed(GameDifficulty::normal), 220);
    EXPECT_EQ(AirHockeyEngine::aiSpeed(GameDifficulty::hard), 290);
    EXPECT_EQ(AirHockeyEngine::aiSpeed(GameDifficulty::expert), 360);
}

TEST(AirHockeyEngineTest, TheGoalMouthEndsSixtyThreeUnitsOffCentre) {
    struct Case {
        double offset;
        bool top;
        bool goal;
    };
    // The puck sits 62 or 63 units off the centre x 170 at either end, moving straight out at 200
    // per second. 62 scores, while 63 bounces: the puck is put back at y 15 or 505 and its
    // vertical velocity is reversed.
    const std::vector<Case> cases = {
        {62, true, true},     {-62, true, true},    {63, true, false},   {-63, true, false},
        {62, false, true},    {-62, false, true},   {63, false, false},  {-63, false, false},
        {0, true, true},      {-120, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset << (c.top ? " top" : " bottom"));
        AirHockeyEngine engine = clearTable();
        // Both mallets go to far corners, away from the puck's straight path.
        engine.aiX = 24;
        engine.aiY = 24;
        engine.movePlayer(316, 496);
        engine.puckX = 170 + c.offset;
        engine.puckY = c.top ? 16 : 504;
        engine.puckVx = 0;
        engine.puckVy = c.top ? -200 : 200;
        EXPECT_EQ(engine.step(kFrame), c.goal);
        if (c.goal) {
            // A puck out at the top counts for the player, one out at the bottom for the computer.
            EXPECT_EQ(engine.playerScore, c.top ? 1 : 0);
            EXPECT_EQ(engine.aiScore, c.top ? 0 : 1);
            // Whoever scored, the puck restarts from the centre towards the player.
            EXPECT_EQ(engine.puckX, 170);
            EXPECT_EQ(engine.puckY, 260);
            EXPECT_EQ(engine.puckVx, 120);
            EXPECT_EQ(engine.puckVy, 180);
        } else {
            EXPECT_EQ(engine.playerScore + engine.aiScore, 0);
            EXPECT_EQ(engine.puckY, c.top ? 15 : 505);
            EXPECT_EQ(engine.puckVy > 0, c.top);
        }
    }
}

TEST(AirHockeyEngineTest, SideWallsBounceWithoutLoss) {
    AirHockeyEngine engine = clearTable();
    engine.puckX = 16;
    engine.puckY = 400;
    engine.puckVx = -100;
    engine.puckVy = 0;
    engine.movePlayer(316, 300);
    engine.step(kFrame);
    EXPECT_EQ(engine.puckX, 15);
    // After the bounce the speed is 100 × 0.996 = 99.6. The wall only reverses the direction, and
    // the per-step damping takes the rest.
    EXPECT_DOUBLE_EQ(engine.puckVx, 100 * 0.996);
    engine.puckX = 324;
    engine.step(kFrame);
    EXPECT_EQ(engine.puckX, 325);
    EXPECT_LT(engine.puckVx, 0);
}

TEST(AirHockeyEngineTest, AMalletHitSendsThePuckStraightAwayAtAClampedSpeed) {
    struct Case {
        double speed;     // of the puck before the hit
        double expected;  // after it
    };
    // Traced: 200 becomes 200 × 0.996 × 1.05 = 209.16 and is raised to the 320 floor, as is 0.5.
    // 400 gives 418.32, inside the range. 540 gives 564.73 and is cut to 560. 2000 is never
    // checked.
    const std::vector<Case> cases = {{0.5, 320}, {200, 320}, {400, 400 * 0.996 * 1.05}, {540, 560}, {2000, 560}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        AirHockeyEngine engine = clearTable();
        engine.movePlayer(170, 400);
        // The puck rests 30 units up and 20 right of the mallet, moving
        // away along that line so that the move keeps the direction.
        const double length = std::hypot(20.0, -30.0);
        // (nx, ny) ≈ (0.555, −0.832) is the unit vector from the mallet to the puck, whose centres
        // are about 36.06 units apart.
        const double nx = 20 / length;
        const double ny = -30 / length;
        engine.puckX = 170 + 20;
        engine.puckY = 400 - 30;
        // The starting velocity points at the mallet, so the puck meets it within the step.
        engine.puckVx = -nx * c.speed;
        engine.puckVy = -ny * c.speed;
        // Only the 2000 case crosses this: 2000 × 0.016 = 32 units in one frame, more than 30.
        if (c.speed * kFrame > 30) {
            engine.puckVx = nx * c.speed;  // too fast to approach: leave it moving outwards
            engine.puckVy = ny * c.speed;
        }
        engine.step(kFrame);
        const double speed = std::hypot(engine.puckVx, engine.puckVy);
        if (c.speed * kFrame > 30) {
            continue;  // no contact
        }
        EXPECT_NEAR(speed, c.expected, 1e-6);
        EXPECT_GE(speed, 320 - 1e-9);
        EXPECT_LE(speed, 560 + 1e-9);
        // After the hit the puck stands 40 units from the mallet centre on the same line and moves
        // exactly along (nx, ny).
        EXPECT_NEAR(std::hypot(engine.puckX - 170, engine.puckY - 400), 40, 1e-9);
        EXPECT_NEAR(engine.puckVx / speed, nx, 1e-9);
        EXPECT_NEAR(engine.puckVy / speed, ny, 1e-9);
    }
}

TEST(AirHockeyEngineTest, HitSpeedsStayInRangeOverALongRally) {
    // The computer plays against a mallet that follows the puck's x.
    AirHockeyEngine engine(GameDifficulty::expert);
    int hits = 0;
    // The rally runs for up to 20000 frames, about 320 seconds, or until the game ends.
    for (int i = 0; i < 20000 && !engine.gameOver; ++i) {
        engine.movePlayer(engine.puckX, engine.puckY + 30);
        const double before = std::hypot(engine.puckVx, engine.puckVy);
        engine.step(kFrame);
        const double after = std::hypot(engine.puckVx, engine.puckVy);
        // Damping alone only lowers the speed, so a rise of more than 0.1 % marks a mallet hit. At
        // least one hit must be found, or the range checks would pass with nothing checked.
        if (after > before * 1.001 + 1e-9) {
            ++hits;
            EXPECT_GE(after, 320 - 1e-9);
            EXPECT_LE(after, 560 + 1e-9);
        }
    }
    EXPECT_GT(hits, 0);
}

TEST(AirHockeyEngineTest, TheComputerWaitsInFrontOfItsGoalWhileThePuckIsInThePlayersHalf) {
    AirHockeyEngine engine = clearTable();
    engine.aiX = 170;
    engine.aiY = 200;
    engine.puckX = 333;  // the target x is clamped to 316
    engine.puckY = 400;
    engine.puckVx = 0;
    engine.puckVy = 0;
    // At normal speed, 200 steps of 220 × 0.016 = 3.52 units cover 704 units. That is far more
    // than the roughly 187 from (170, 200) to the waiting place near (316, 83.2).
    for (int i = 0; i < 200; ++i) {
        engine.step(kFrame);
    }
    EXPECT_NEAR(engine.aiX, 316, 2);
    EXPECT_NEAR(engine.aiY, 83.2, 2);
    EXPECT_LE(std::hypot(engine.aiX - 316, engine.aiY - 83.2), 2.0);
}

// A puck in a top corner with the computer's mallet on it used to be pushed
// out through the walls and pulled back every step, so no goal could come.
TEST(AirHockeyEngineTest, APuckInTheComputersCornerComesOutAgain) {
    // x is one puck radius in from each side wall. The mallet is clamped to stay its own radius
    // inside the table, and the puck starts against the top wall, moving up into it.
    for (double x : {AirHockeyEngine::kPuckRadius, AirHockeyEngine::kWidth - AirHockeyEngine::kPuckRadius}) {
        AirHockeyEngine engine = clearTable(GameDifficulty::expert);
        engine.aiX = std::clamp(x, AirHockeyEngine::kMalletRadius,
                                AirHockeyEngine::kWidth - AirHockeyEngine::kMalletRadius);
        engine.aiY = AirHockeyEngine::kMalletRadius;
        engine.puckX = x;
        engine.puckY = AirHockeyEngine::kPuckRadius;
        engine.puckVx = 0;
        engine.puckVy = -50;
        // lowest keeps the largest y reached. That is the furthest the puck gets down the table in
        // 600 steps, or 9.6 seconds.
        double lowest = 0;
        for (int i = 0; i < 600; ++i) {
            engine.step(kFrame);
            lowest = std::max(lowest, engine.puckY);
        }
        EXPECT_GT(lowest, AirHockeyEngine::kHeight / 4) << "puck held in the corner at x " << x;
    }
}

// A puck squeezed between the two mallets was struck back and forth between
// them every step and shook in place, inside the player's mallet. It slips
// out instead, out of contact with both mallets at every step.
TEST(AirHockeyEngineTest, APuckBetweenTheMalletsSlipsOutWithoutShaking) {
    struct Case {
        const char* squeeze;
        double playerX, playerY, aiX, aiY, puckX, puckY, puckVx, puckVy;
    };
    const std::vector<Case> cases = {
        {"at rest between the mallets in a line", 170, 284, 170, 236, 170, 260, 0, 0},
        {"driven by the computer into the player's mallet", 150, 290, 150, 200, 150, 250, 0, -50},
        {"between the mallets, just off the line", 120, 290, 121, 226, 120.5, 258, 0, -40},
        {"between the mallets beside the left wall", 40, 290, 40, 210, 20, 250, 0, -60},
    };
    // Centres closer than the two radii together mean the puck and that mallet overlap.
    constexpr double kContact = AirHockeyEngine::kMalletRadius + AirHockeyEngine::kPuckRadius;
    constexpr double kOut = 60;  // this far from where it was squeezed, the puck is out
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squeeze);
        AirHockeyEngine engine(GameDifficulty::expert);
        engine.movePlayer(c.playerX, c.playerY);
        engine.aiX = c.aiX;
        engine.aiY = c.aiY;
        engine.puckX = c.puckX;
        engine.puckY = c.puckY;
        engine.puckVx = c.puckVx;
        engine.puckVy = c.puckVy;
        int steps = 0;
        int inMallet = 0;   // steps that end with the puck in contact with a mallet
        int offTable = 0;   // or beyond a side wall
        int turns = 0;      // or turn it back by more than a right angle
        // The run ends once the puck is 60 units from where it started or after 30 steps. step
        // must not report a goal in the meantime.
        while (steps < 30 && std::hypot(engine.puckX - c.puckX, engine.puckY - c.puckY) < kOut) {
            const double vx = engine.puckVx;
            const double vy = engine.puckVy;
            ASSERT_FALSE(engine.step(kFrame));
            ++steps;
            if (std::hypot(engine.puckX - engine.playerX, engine.puckY - engine.playerY) < kContact ||
                std::hypot(engine.puckX - engine.aiX, engine.puckY - engine.aiY) < kContact) {
                ++inMallet;
            }
            if (engine.puckX < AirHockeyEngine::kPuckRadius ||
                engine.puckX > AirHockeyEngine::kWidth - AirHockeyEngine::kPuckRadius) {
                ++offTable;
            }
            // A negative dot product of the old and new velocities means the puck turned by more
            // than a right angle in that step.
            if (engine.puckVx * vx + engine.puckVy * vy < 0) {
                ++turns;
            }
        }
        EXPECT_LT(steps, 30) << "still squeezed, at " << engine.puckX << "," << engine.puckY;
        EXPECT_EQ(inMallet, 0);
        EXPECT_EQ(offTable, 0);
        EXPECT_LE(turns, 2) << "shaken back and forth";
    }
}

TEST(AirHockeyEngineTest, TheComputerMovesAtMostItsSpeedPerStep) {
    for (GameDifficulty difficulty :
         {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
        AirHockeyEngine engine = clearTable(difficulty);
        engine.aiX = 24;
        engine.aiY = 24;
        engine.puckX = 300;
        engine.puckY = 200;
        engine.puckVx = 0;
        engine.puckVy = 0;
        engine.step(kFrame);
        // The distance moved must be exactly one step's worth, e.g. 220 × 0.016 = 3.52 at normal
        // or 360 × 0.016 = 5.76 at expert. This holds only while the mallet's target lies more
        // than one step from the corner.
        EXPECT_NEAR(std::hypot(engine.aiX - 24, engine.aiY - 24), AirHockeyEngine::aiSpeed(difficulty) * kFrame, 1e-9);
    }
}

TEST(AirHockeyEngineTest, TheFifthGoalEndsTheGameAndNothingMovesAfterIt) {
    for (bool player : {true, false}) {
        AirHockeyEngine engine = clearTable();
        engine.aiX = 24;
        engine.aiY = 24;
        engine.movePlayer(316, 496);
        (player ? engine.playerScore : engine.aiScore) = 4;
        engine.puckX = 170;
        engine.puckY = player ? 16 : 504;
        engine.puckVx = 0;
        engine.puckVy = player ? -200 : 200;
        EXPECT_TRUE(engine.step(kFrame));
        EXPECT_TRUE(engine.gameOver);
        EXPECT_EQ(player ? engine.playerScore : engine.aiScore, 5);
        // Unlike an earlier goal, the fifth leaves the puck where it went out instead of putting
        // it back at (170, 260).
        EXPECT_NE(engine.puckY, 260);  // not reset
        const double x = engine.puckX;
        const double y = engine.puckY;
        const double aiY = engine.aiY;
        for (int i = 0; i < 10; ++i) {
            EXPECT_FALSE(engine.step(kFrame));
        }
        EXPECT_EQ(engine.puckX, x);
        EXPECT_EQ(engine.puckY, y);
        EXPECT_EQ(engine.aiY, aiY);
        EXPECT_EQ(engine.playerScore + engine.aiScore, 5);
        engine.movePlayer(100, 300);  // still accepted
        EXPECT_EQ(engine.playerX, 100);
    }
}

TEST(AirHockeyEngineTest, ThePlayersMalletStaysInTheLowerHalf) {
    struct Case {
        double x, y, wantX, wantY;
    };
    // The box is x 24 to 316 and y 284 to 496. (−500, −500) clamps to (24, 284), (1000, 1000) to
    // (316, 496), and the centre point (170, 260) is moved down to y 284.
    const std::vector<Case> cases = {
        {-500, -500, 24, 284}, {1000, 1000, 316, 496}, {170, 260, 170, 284}, {200, 300, 200, 300}, {24, 496, 24, 496},
    };
    for (const Case& c : cases) {
        AirHockeyEngine engine(GameDifficulty::normal);
        engine.movePlayer(c.x, c.y);
        EXPECT_EQ(engine.playerX, c.wantX);
        EXPECT_EQ(engine.playerY, c.wantY);
    }
}

TEST(AirHockeyEngineTest, FrameTimeIsClampedAndDampingAppliesOncePerStep) {
    struct Case {
        double dt, advanced;
    };
    // 0.5 is clamped to 0.03 and 0 raised to 0.001, while 0.02 passes unchanged. With 0.5 the puck
    // moves 120 × 0.03 = 3.6, to x 173.6.
    for (const Case& c : {Case{0.5, 0.03}, Case{0.0, 0.001}, Case{0.02, 0.02}}) {
        AirHockeyEngine engine = clearTable();
        engine.step(c.dt);
        EXPECT_DOUBLE_EQ(engine.puckX, 170 + 120 * c.advanced);
        EXPECT_DOUBLE_EQ(engine.puckY, 260 + 180 * c.advanced);
        // Whatever the clamped time, the velocity is damped by 0.996 once per step, and the move
        // uses the velocity from before damping.
        EXPECT_DOUBLE_EQ(engine.puckVx, 120 * 0.996);
        EXPECT_DOUBLE_EQ(engine.puckVy, 180 * 0.996);
    }
}

}  // namespace
}  // namespace tolvaren
