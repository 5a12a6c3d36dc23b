/*
 * Checks the basketball shot engine's rules by stepping it directly: which throws it accepts and
 * how it clamps their velocity, how the frame length changes a fixed tap throw, the order of the
 * physics update and the wall bounce, streak scoring up to the ten-shot maximum, and the hoop's
 * motion for each difficulty. flyOut and tapThrow are the shared helpers. Tests also write the
 * engine's public position fields to put the ball or the hoop right at a wall.
 */
#include "games/basketball_shot/logic/basketball_shot_engine.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// A 16 ms step, close to one frame at 60 fps.
constexpr double kFrame = 0.016;

// Flies the ball until it is back in the hands (or the game is over); the
// baskets made on the way.
int flyOut(BasketballShotEngine& engine, double dt = kFrame) {
    int baskets = 0;
    // The 1000-step cap stops a ball that never lands from hanging the test.
    for (int i = 0; i < 1000 && engine.inFlight && !engine.gameOver; ++i) {
        baskets += engine.step(dt) ? 1 : 0;
    }
    return baskets;
}

void tapThrow(BasketballShotEngine& engine) {
    // The sideways speed is 1.1 times the gap to the hoop; on easy, ball and hoop both start at x
    // 180, so it is 0.
    ASSERT_TRUE(engine.shoot((engine.hoopX - engine.ballX) * 1.1, -760));
}

TEST(BasketballShotEngineTest, ThrowsNeedUpwardsSpeedAndAreClamped) {
    struct Case {
        double vx, vy;
        bool accepted;
        double wantVx, wantVy;
    };
    // The upward speed must exceed 80: -80 is refused, -81 is accepted and raised to -320, vx is
    // held within ±360 and vy no faster than -860; an accepted throw uses one of the ten shots.
    const Case cases[] = {
        {0, -72, false, 0, 0},     // a swipe ending at 100 px/s up
        {0, -80, false, 0, 0},
        {0, 40, false, 0, 0},
        {0, -81, true, 0, -320},
        {900, -1440, true, 360, -860},  // a swipe ending at 2000 px/s up
        {-500, -500, true, -360, -500},
    };
    for (const Case& c : cases) {
        BasketballShotEngine engine(GameDifficulty::easy);
        EXPECT_EQ(engine.shoot(c.vx, c.vy), c.accepted) << c.vy;
        EXPECT_EQ(engine.inFlight, c.accepted);
        EXPECT_EQ(engine.shotsLeft, c.accepted ? 9 : 10);
        EXPECT_EQ(engine.ballVx, c.wantVx);
        EXPECT_EQ(engine.ballVy, c.wantVy);
    }
    BasketballShotEngine engine(GameDifficulty::easy);
    ASSERT_TRUE(engine.shoot(0, -500));
    // A second throw while the ball flies is refused and costs no shot.
    EXPECT_FALSE(engine.shoot(0, -500));
    EXPECT_EQ(engine.shotsLeft, 9);
}

TEST(BasketballShotEngineTest, TheTapThrowScoresAtSixteenMillisecondStepsAndMissesAtFifty) {
    struct Case {
        double dt;
        int baskets;
    };
    // The same throw scores only with steps near 16 ms; with 20 and 25 ms steps it misses, and the
    // ball comes back to y 436 every time.
    for (const Case c : {Case{kFrame, 1}, Case{1.0 / 60, 1}, Case{0.02, 0}, Case{0.025, 0}}) {
        BasketballShotEngine engine(GameDifficulty::easy);
        tapThrow(engine);
        EXPECT_EQ(flyOut(engine, c.dt), c.baskets) << c.dt;
        EXPECT_EQ(engine.score, 100 * c.baskets);
        EXPECT_FALSE(engine.inFlight);
        EXPECT_EQ(engine.ballY, 436);
    }
}

TEST(BasketballShotEngineTest, VelocityMovesBeforeThePositionAndWallsKeepSeventyPercent) {
    BasketballShotEngine engine(GameDifficulty::easy);
    ASSERT_TRUE(engine.shoot(300, -500));
    // Gravity of 980 changes the velocity first, and the position then moves with the new
    // velocity: y = 436 + (-500 + 15.68) × 0.016.
    engine.step(kFrame);
    EXPECT_DOUBLE_EQ(engine.ballVy, -500 + 980 * kFrame);
    EXPECT_DOUBLE_EQ(engine.ballY, 436 + (-500 + 980 * kFrame) * kFrame);
    EXPECT_DOUBLE_EQ(engine.ballX, 180 + 300 * kFrame);
    engine.ballX = 340;
    // 340 + 4.8 = 344.8 passes the right wall, so x is held at 342 and vx becomes -300 × 0.7 =
    // -210; at the left, 20 - 3.36 = 16.64 is held at 18 and vx becomes 210 × 0.7 = 147.
    engine.step(kFrame);
    EXPECT_EQ(engine.ballX, 342);
    EXPECT_DOUBLE_EQ(engine.ballVx, -210);
    engine.ballX = 20;
    engine.step(kFrame);
    EXPECT_EQ(engine.ballX, 18);
    EXPECT_DOUBLE_EQ(engine.ballVx, 147);
}

TEST(BasketballShotEngineTest, StreaksGrowByFiftyAndAMissResetsThem) {
    BasketballShotEngine engine(GameDifficulty::easy);
    for (int i = 0; i < 3; ++i) {
        tapThrow(engine);
        ASSERT_EQ(flyOut(engine), 1);
    }
    // Each basket in a streak is worth 50 more than the one before.
    EXPECT_EQ(engine.score, 100 + 150 + 200);
    EXPECT_EQ(engine.streak, 3);
    // This throw misses, so the streak drops to 0 and the next basket is worth 100 again.
    ASSERT_TRUE(engine.shoot(200, -700));
    EXPECT_EQ(flyOut(engine), 0);
    EXPECT_EQ(engine.streak, 0);
    tapThrow(engine);
    EXPECT_EQ(flyOut(engine), 1);
    EXPECT_EQ(engine.score, 450 + 100);
}

// Ten baskets in a row score 100 + 150 + … + 550 = 3250.
TEST(BasketballShotEngineTest, TenBasketsMake3250AndTheGameEndsWhenTheLastBallLeaves) {
    BasketballShotEngine engine(GameDifficulty::easy);
    for (int i = 0; i < 10; ++i) {
        tapThrow(engine);
        // The tenth throw leaves no shots, but the game ends only once that ball lands.
        if (i == 9) {
            EXPECT_EQ(engine.shotsLeft, 0);
            EXPECT_FALSE(engine.gameOver);
        }
        EXPECT_EQ(flyOut(engine), 1);
    }
    EXPECT_TRUE(engine.gameOver);
    EXPECT_EQ(engine.score, 3250);
    EXPECT_FALSE(engine.shoot(0, -700));
    const double hoop = engine.hoopX;
    // After the end, a step reports no basket and the hoop stays still.
    EXPECT_FALSE(engine.step(kFrame));
    EXPECT_EQ(engine.hoopX, hoop);
}

TEST(BasketballShotEngineTest, TheHoopSlidesByDifficultyAndTurnsAtTheEnds) {
    struct Case {
        GameDifficulty difficulty;
        double speed;
    };
    const Case cases[] = {{GameDifficulty::easy, 0},
                          {GameDifficulty::normal, 55},
                          {GameDifficulty::hard, 95},
                          {GameDifficulty::expert, 140}};
    for (const Case& c : cases) {
        BasketballShotEngine engine(c.difficulty);
        engine.step(kFrame);
        // The hoop starts at x 180 and moves at the difficulty's speed times the step.
        EXPECT_DOUBLE_EQ(engine.hoopX, 180 + c.speed * kFrame);
    }
    BasketballShotEngine engine(GameDifficulty::expert);
    // 289 + 2.24 = 291.24 is held at 290 and the direction turns to -1; 71 - 2.24 = 68.76 is held
    // at 70 and the direction turns back to 1.
    engine.hoopX = 289;
    engine.step(kFrame);
    EXPECT_EQ(engine.hoopX, 290);
    EXPECT_EQ(engine.hoopDir, -1);
    engine.hoopX = 71;
    engine.step(kFrame);
    EXPECT_EQ(engine.hoopX, 70);
    EXPECT_EQ(engine.hoopDir, 1);
    // A half-second frame moves the world by 0.03 s only.
    engine.step(0.5);
    EXPECT_DOUBLE_EQ(engine.hoopX, 70 + 140 * 0.03);
    ASSERT_TRUE(engine.shoot(0, -500));
    engine.step(0.5);
    EXPECT_DOUBLE_EQ(engine.ballY, 436 + (-500 + 980 * 0.03) * 0.03);
}

}  // namespace
}  // namespace tolvaren
