/*
 * Tests the pool engine's table data, shots, motion, cushions, collisions, pocketing and scoring.
 * Each test sets up a position by writing straight into the engine's public state: the balls'
 * positions, speeds and potted flags, and the score. Then it calls shoot or step(dt) and checks
 * the fields again. step returns true when a ball drops in that step and false once the game is
 * over. While any unpotted ball moves faster than 4, no shot is accepted.
 */
#include "games/eight_ball/logic/eight_ball_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace tolvaren {
namespace {

// The time step, in seconds, used by most of the tests.
constexpr double kFrame = 0.016;

// Returns a reference into engine.balls, so the test changes the live ball. It throws logic_error
// when no ball has that number.
PoolBall& ballNumbered(EightBallEngine& engine, int number) {
    for (PoolBall& ball : engine.balls) {
        if (ball.number == number) {
            return ball;
        }
    }
    throw std::logic_error("no such ball");
}

// Pockets every coloured ball but those in `keep` (no points) and parks the
// balls left far from each other.
EightBallEngine tableWith(std::set<int> keep) {
    // Only balls 1 to 6 are marked potted; the cue ball and the eight stay on the table. Setting
    // the flag directly skips step, so no points are scored.
    EightBallEngine engine(GameDifficulty::normal);
    for (PoolBall& ball : engine.balls) {
        if (ball.number >= 1 && ball.number <= 6 && keep.count(ball.number) == 0) {
            ball.potted = true;
        }
    }
    return engine;
}

// Puts a ball right next to pocket 1 or pocket 6, at rest, so that it drops
// in the next step.
void atPocket(PoolBall& ball, int pocket) {
    // Pockets are numbered from 1. A pocket in the left half (x below 160) puts the ball at x 24,
    // otherwise 296. A pocket in the top half (y below 250) puts it at y 24, otherwise 476.
    const auto& spot = EightBallEngine::pockets()[static_cast<std::size_t>(pocket - 1)];
    ball.x = spot.x < 160 ? 24 : 296;
    ball.y = spot.y < 250 ? 24 : 476;
}

TEST(EightBallEngineTest, TheTableFileHoldsSixPocketsAndTheEightBallRack) {
    ASSERT_EQ(EightBallEngine::pockets().size(), 6u);
    EXPECT_EQ(EightBallEngine::pockets()[2].x, 12);
    EXPECT_EQ(EightBallEngine::pockets()[5].y, 484);
    ASSERT_EQ(EightBallEngine::rack().size(), 8u);
    const EightBallEngine engine(GameDifficulty::normal);
    // The eight ball is sixth in the list, between balls 4 and 5, and this list order matters when
    // two balls drop in one step.
    const int order[] = {0, 1, 2, 3, 4, 8, 5, 6};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(engine.balls[i].number, order[i]);
        EXPECT_FALSE(engine.balls[i].potted);
        EXPECT_EQ(engine.balls[i].vx, 0);
    }
    EXPECT_EQ(engine.cueBall().x, 160);
    EXPECT_EQ(engine.cueBall().y, 380);
    EXPECT_DOUBLE_EQ(engine.balls[2].x, 148.34);
    EXPECT_DOUBLE_EQ(engine.balls[5].y, 98.9568);
    EXPECT_DOUBLE_EQ(engine.balls[7].y, 78.4352);
    EXPECT_EQ(EightBallEngine::colorOf(8), 0xFF0F172Au);
    EXPECT_EQ(EightBallEngine::colorOf(1), 0xFFEAB308u);
    EXPECT_EQ(EightBallEngine::colorOf(0), 0xFFFFFFFFu);
    // Friction is a speed factor applied each step, and it varies with difficulty.
    EXPECT_EQ(EightBallEngine::friction(GameDifficulty::easy), 0.986);
    EXPECT_EQ(EightBallEngine::friction(GameDifficulty::expert), 0.98);
}

TEST(EightBallEngineTest, ShotsBelowFifteenAreRefusedAndLongOnesCappedAt720) {
    struct Case {
        double dx, dy;
        bool accepted;
        double vx, vy;
    };
    // A shot shorter than 15 is refused; exactly 15 is accepted, and the drag vector becomes the
    // cue ball's speed. Longer vectors keep their direction but are scaled down to length 720. For
    // example, (600, -800) has length 1000, and scaling by 0.72 gives (432, -576). At length 500,
    // (-300, 400) stays as it is.
    const Case cases[] = {
        {0, -14.9, false, 0, 0},
        {15, 0, true, 15, 0},
        {0, -1000, true, 0, -720},
        {600, -800, true, 432, -576},
        {-300, 400, true, -300, 400},
    };
    for (const Case& c : cases) {
        EightBallEngine engine(GameDifficulty::normal);
        EXPECT_EQ(engine.shoot(c.dx, c.dy), c.accepted) << c.dx << "," << c.dy;
        EXPECT_NEAR(engine.cueBall().vx, c.vx, 1e-9);
        EXPECT_NEAR(engine.cueBall().vy, c.vy, 1e-9);
    }
}

TEST(EightBallEngineTest, AShotWaitsUntilNoBallMovesFasterThanFour) {
    EightBallEngine engine(GameDifficulty::normal);
    // A speed of 4.1 counts as moving, while exactly 4 does not.
    ballNumbered(engine, 5).vy = 4.1;
    EXPECT_TRUE(engine.isMoving());
    EXPECT_FALSE(engine.shoot(0, -300));
    ballNumbered(engine, 5).vy = -4;
    EXPECT_FALSE(engine.isMoving());
    EXPECT_TRUE(engine.shoot(0, -300));
    // The first shot set the cue ball moving, so a second shot right after it is refused.
    EXPECT_FALSE(engine.shoot(0, -300));
    // A potted ball's speed does not count.
    EightBallEngine potted(GameDifficulty::normal);
    ballNumbered(potted, 2).potted = true;
    ballNumbered(potted, 2).vx = 50;
    EXPECT_FALSE(potted.isMoving());
}

TEST(EightBallEngineTest, MotionFrictionAndTheStopBelowFour) {
    EightBallEngine engine(GameDifficulty::hard);
    PoolBall& cue = ballNumbered(engine, 0);
    cue.vx = 100;
    cue.vy = -50;
    engine.step(kFrame);
    // A step first moves each ball by speed times dt, here 160 + 100 × 0.016 = 161.6. Then it
    // scales the speed by the friction, 0.982 on hard.
    EXPECT_DOUBLE_EQ(cue.x, 160 + 100 * kFrame);
    EXPECT_DOUBLE_EQ(cue.y, 380 - 50 * kFrame);
    EXPECT_DOUBLE_EQ(cue.vx, 100 * 0.982);
    EXPECT_DOUBLE_EQ(cue.vy, -50 * 0.982);
    // Components of 3.9 come to exactly 0 after one step.
    cue.vx = 3.9;
    cue.vy = -3.9;
    engine.step(kFrame);
    EXPECT_EQ(cue.vx, 0);
    EXPECT_EQ(cue.vy, 0);
    // A frame of half a second moves the table by 0.03 s only.
    cue.vx = 200;
    const double x = cue.x;
    engine.step(0.5);
    EXPECT_DOUBLE_EQ(cue.x, x + 200 * 0.03);
}

TEST(EightBallEngineTest, CushionsTurnTheBallAtNinetyPercentAfterFriction) {
    struct Case {
        double x, y, vx, vy;
        double wantX, wantY, wantVx, wantVy;
    };
    // The normal friction factor.
    const double f = 0.984;
    // Positions are clamped to 23 to 297 across and 23 to 477 down. For example, 290 + 600 × 0.016
    // = 299.6 is clamped to 297. The speed into the rail then turns back at 0.9 of its value after
    // friction: -0.9 × 600 × 0.984 = -531.36.
    const Case cases[] = {
        {290, 300, 600, 0, 297, 300, -0.9 * 600 * f, 0},
        {30, 300, -600, 0, 23, 300, 0.9 * 600 * f, 0},
        {160, 30, 0, -600, 160, 23, 0, 0.9 * 600 * f},
        {160, 470, 0, 600, 160, 477, 0, -0.9 * 600 * f},
    };
    for (const Case& c : cases) {
        EightBallEngine engine = tableWith({});
        // With every coloured ball and the eight potted, only the cue ball is left to move or
        // collide.
        ballNumbered(engine, 8).potted = true;
        PoolBall& cue = ballNumbered(engine, 0);
        cue.x = c.x;
        cue.y = c.y;
        cue.vx = c.vx;
        cue.vy = c.vy;
        engine.step(kFrame);
        EXPECT_DOUBLE_EQ(cue.x, c.wantX);
        EXPECT_DOUBLE_EQ(cue.y, c.wantY);
        EXPECT_NEAR(cue.vx, c.wantVx, 1e-9);
        EXPECT_NEAR(cue.vy, c.wantVy, 1e-9);
    }
}

TEST(EightBallEngineTest, CollisionsSeparateAndExchange96PercentOfTheApproach) {
    EightBallEngine engine = tableWith({1});
    ballNumbered(engine, 8).potted = true;
    PoolBall& cue = ballNumbered(engine, 0);
    PoolBall& one = ballNumbered(engine, 1);
    cue.x = 100;
    cue.y = 300;
    one.x = 120;
    one.y = 300;
    // Head on: the cue ball approaches at 100 along the line of centres.
    cue.vx = 100;
    // In 0.001 seconds the cue ball moves only 0.1, so the balls still overlap at 19.9 apart and
    // are pushed out to touching distance, 22.
    engine.step(0.001);
    const double f = 0.984;
    EXPECT_NEAR(one.x - cue.x, 22, 1e-9);
    // Friction comes first, 100 × 0.984 = 98.4. The collision then passes 0.96 of that, 94.464, to
    // ball 1 and leaves the cue ball 3.936.
    EXPECT_NEAR(cue.vx, 100 * f - 0.96 * 100 * f, 1e-9);
    EXPECT_NEAR(one.vx, 0.96 * 100 * f, 1e-9);
    EXPECT_EQ(cue.vy, 0);

    // Overlapping but moving apart: pushed to touch, speeds untouched.
    EightBallEngine apart = tableWith({1});
    ballNumbered(apart, 8).potted = true;
    PoolBall& a = ballNumbered(apart, 0);
    PoolBall& b = ballNumbered(apart, 1);
    a.x = 100;
    a.y = 300;
    a.vx = -50;
    b.x = 110;
    b.y = 300;
    b.vx = 50;
    // The balls overlap but are moving apart. They are separated to 22 and only the friction
    // changes their speeds, with no exchange.
    apart.step(0.001);
    EXPECT_NEAR(b.x - a.x, 22, 1e-9);
    EXPECT_DOUBLE_EQ(a.vx, -50 * f);
    EXPECT_DOUBLE_EQ(b.vx, 50 * f);
}

TEST(EightBallEngineTest, ScratchReturnsTheCueBallAndTheScoreStopsAtZero) {
    struct Case {
        int before, after;
    };
    // Potting the cue ball costs 50 points, and the score never goes below 0: 30 becomes 0, 120
    // becomes 70, and 0 stays 0.
    for (const Case c : {Case{30, 0}, Case{120, 70}, Case{0, 0}}) {
        EightBallEngine engine(GameDifficulty::normal);
        engine.score = c.before;
        PoolBall& cue = ballNumbered(engine, 0);
        atPocket(cue, 1);
        cue.vx = -30;
        // The cue ball drops this step, so step returns true. The cue ball is then put back
        // unpotted at its start point (160, 380) with no speed, and the game goes on.
        EXPECT_TRUE(engine.step(kFrame));
        EXPECT_EQ(engine.score, c.after);
        EXPECT_FALSE(cue.potted);
        EXPECT_EQ(cue.x, 160);
        EXPECT_EQ(cue.y, 380);
        EXPECT_EQ(cue.vx, 0);
        EXPECT_FALSE(engine.won || engine.lost);
    }
}

TEST(EightBallEngineTest, TheEightBallLosesBeforeTheColoursAndWinsAfterThem) {
    EightBallEngine early = tableWith({3});
    atPocket(ballNumbered(early, 8), 6);
    // Potting the eight while ball 3 is still on the table loses the game without scoring.
    EXPECT_TRUE(early.step(kFrame));
    EXPECT_TRUE(early.lost);
    EXPECT_FALSE(early.won);
    EXPECT_EQ(early.score, 0);
    // After the loss, a shot is refused and step returns false without moving a ball.
    EXPECT_FALSE(early.shoot(0, -300));
    const double cueY = early.cueBall().y;
    ballNumbered(early, 0).vy = -300;
    EXPECT_FALSE(early.step(kFrame));
    EXPECT_EQ(early.cueBall().y, cueY);

    EightBallEngine late = tableWith({});
    atPocket(ballNumbered(late, 8), 6);
    EXPECT_TRUE(late.step(kFrame));
    EXPECT_TRUE(late.won);
    // With no colour left, potting the eight wins and scores 400.
    EXPECT_EQ(late.score, 400);
}

TEST(EightBallEngineTest, InOneStepTheListOrderDecidesBetweenTheEightAndTheLastColour) {
    // Ball 8 is tested after balls 1 to 4 and before 5 and 6.
    struct Case {
        int last;
        bool won;
        int score;
    };
    // Within one step, balls are handled in list order. Colours 1 to 4 drop before the eight, so
    // the eight then ends the game as a win: 120 + 400 = 520. Colours 5 and 6 come after the
    // eight, so the eight loses first, but the colour still drops and scores 120.
    const Case cases[] = {{1, true, 520}, {2, true, 520}, {3, true, 520}, {4, true, 520},
                          {5, false, 120}, {6, false, 120}};
    for (const Case& c : cases) {
        EightBallEngine engine = tableWith({c.last});
        atPocket(ballNumbered(engine, c.last), 1);
        atPocket(ballNumbered(engine, 8), 6);
        EXPECT_TRUE(engine.step(kFrame));
        EXPECT_EQ(engine.won, c.won) << c.last;
        EXPECT_EQ(engine.lost, !c.won) << c.last;
        EXPECT_EQ(engine.score, c.score) << c.last;
        EXPECT_TRUE(ballNumbered(engine, c.last).potted);
    }
}

TEST(EightBallEngineTest, APerfectGameScores1120) {
    EightBallEngine engine(GameDifficulty::normal);
    // The cue ball is moved to the right side, out of the path from (34, 34) to the top-left
    // pocket.
    ballNumbered(engine, 0).x = 296;
    ballNumbered(engine, 0).y = 250;
    // Each ball in turn is sent from near the top-left corner toward pocket 1, with up to 100
    // steps to drop. The eight goes last, so it wins: 6 × 120 + 400 = 1120.
    for (int number : {1, 2, 3, 4, 5, 6, 8}) {
        PoolBall& ball = ballNumbered(engine, number);
        ball.x = 34;
        ball.y = 34;
        ball.vx = -300;
        ball.vy = -300;
        int steps = 0;
        while (!ball.potted && steps < 100) {
            engine.step(kFrame);
            ++steps;
        }
        ASSERT_TRUE(ball.potted) << number;
    }
    EXPECT_TRUE(engine.won);
    EXPECT_EQ(engine.score, 6 * 120 + 400);
}

TEST(EightBallEngineTest, ABreakShotKeepsEveryBallOnTheClothAndComesToRest) {
    EightBallEngine engine(GameDifficulty::expert);
    // A drag of 1000 is capped to a 720 break shot on the slowest-stopping cloth.
    ASSERT_TRUE(engine.shoot(0, -1000));
    int steps = 0;
    while (engine.isMoving() && steps < 2000) {
        engine.step(kFrame);
        for (const PoolBall& ball : engine.balls) {
            if (!ball.potted) {
                // No unpotted ball may ever leave the limits the cushions clamp to. The 2000-step
                // cap makes a table that never comes to rest fail instead of hang.
                ASSERT_GE(ball.x, 23);
                ASSERT_LE(ball.x, 297);
                ASSERT_GE(ball.y, 23);
                ASSERT_LE(ball.y, 477);
            }
        }
        ++steps;
    }
    EXPECT_FALSE(engine.isMoving());
    EXPECT_LT(steps, 2000);
}

}  // namespace
}  // namespace tolvaren
