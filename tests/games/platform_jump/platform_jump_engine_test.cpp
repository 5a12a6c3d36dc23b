/*
 * Tests the jumping engine's layout, physics and determinism by setting its public fields
 * directly. The constructor lays a fixed base and seven seeded rows; the test replays them with a
 * SeededRandom drawn in the engine's order. step advances one frame under a gravity of 980,
 * bounces a falling ball at −490 off a platform's top band, moves platforms and shifts the camera.
 * step returns true on a bounce and does nothing once gameOver is set. withPlatform replaces the
 * layout with one platform, so landing cases can be staged with an exact position and velocity.
 */
#include "games/platform_jump/logic/platform_jump_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

// A 16 ms frame, so gravity adds 980 × 0.016 = 15.68 to velocityY each step.
constexpr double kFrame = 0.016;

// An engine on normal with the ball at (x, y) moving at vy and one platform.
PlatformJumpEngine withPlatform(JumpPlatform platform, double x, double y, double vy) {
    PlatformJumpEngine engine(GameDifficulty::normal, 1);
    engine.platforms = {platform};
    engine.playerX = x;
    engine.playerY = y;
    engine.velocityY = vy;
    return engine;
}

TEST(PlatformJumpEngineTest, TheLayoutStartsWithTheBaseAndRowsFrom425To29) {
    for (GameDifficulty difficulty :
         {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
        const std::uint64_t seed = 77;
        const PlatformJumpEngine engine(difficulty, static_cast<std::int64_t>(seed));
        // The base plus seven generated rows.
        ASSERT_EQ(engine.platforms.size(), 8u);
        EXPECT_EQ(engine.platforms[0].x, 132);
        EXPECT_EQ(engine.platforms[0].y, 490);
        EXPECT_EQ(engine.platforms[0].width, 96);
        EXPECT_FALSE(engine.platforms[0].spring);
        // The same draws made by hand: a, c and, on hard and expert, m and a
        // boolean when m < 0.3.
        SeededRandom draws(seed);
        const double w = PlatformJumpEngine::platformWidth(difficulty);
        const bool moving = difficulty == GameDifficulty::hard || difficulty == GameDifficulty::expert;
        for (std::size_t i = 1; i < 8; ++i) {
            const JumpPlatform& platform = engine.platforms[i];
            // Each row uses a then c, and on hard and expert one more draw, plus a direction flag
            // when that draw is below 0.3. A different order would shift every later row.
            const double a = draws.nextDouble();
            const double c = draws.nextDouble();
            double vx = 0;
            if (moving && draws.nextDouble() < 0.3) {
                vx = draws.nextBool() ? 65 : -65;
            }
            // Rows are 66 apart: row 1 sits at 425 and row 7 at 425 − 396 = 29.
            EXPECT_EQ(platform.y, 425 - 66.0 * static_cast<double>(i - 1));
            EXPECT_EQ(platform.width, w);
            // x spans 12 to 348 − w; for example a = 0.5 with w = 60 gives 12 + 0.5 × 276 = 150.
            EXPECT_DOUBLE_EQ(platform.x, 12 + a * (360 - w - 24));
            EXPECT_EQ(platform.spring, c < 0.18);
            EXPECT_EQ(platform.vx, vx);
        }
        EXPECT_EQ(engine.playerX, 180);
        EXPECT_EQ(engine.playerY, 440);
        EXPECT_EQ(engine.velocityY, -490);
    }
}

TEST(PlatformJumpEngineTest, TheBallRisesAndFallsBackOntoTheBase) {
    PlatformJumpEngine engine(GameDifficulty::easy, 4);
    // Keeps only the base, so the first bounce must be on it.
    engine.platforms.resize(1);  // the base alone
    int steps = 0;
    double highest = engine.playerY;
    // Counts frames until step reports the first bounce, capped at 200.
    while (!engine.step(kFrame) && steps < 200) {
        highest = std::min(highest, engine.playerY);
        ++steps;
    }
    // Rising and falling at 490 takes 2 × 490 / 980 = 1.0 s. The ball's bottom at 454 then falls a
    // further 36 to the base top at 490, which gives about 1.07 s.
    EXPECT_NEAR(steps * kFrame, 1.07, 0.05);
    // The peak is about 490² / (2 × 980) = 122.5 above the start.
    EXPECT_NEAR(440 - highest, 490.0 * 490 / (2 * 980), 5);
    EXPECT_EQ(engine.velocityY, -490);
    EXPECT_GE(engine.playerY + 14, 490);
}

TEST(PlatformJumpEngineTest, AFallingBallLandsWithin84OfThePlatformsEnds) {
    struct Case {
        double x;
        bool bounces;
    };
    // The platform spans 100 .. 160 at y 300; the ball falls through its top band.
    for (const Case& c : std::vector<Case>{{130, true},
                                           {92, true},  // 8 beyond the left end
                                           {168, true},
                                           {91.5, false},
                                           {168.5, false}}) {
        // The ball's bottom at 299 moving down 200 crosses the top at 300 within the frame. A
        // landing 8 beyond an end still bounces, 8.5 beyond misses, and a miss leaves velocity at
        // 200 + 15.68.
        PlatformJumpEngine engine = withPlatform({100, 300, 60, false, 0}, c.x, 285, 200);
        EXPECT_EQ(engine.step(kFrame), c.bounces) << c.x;
        EXPECT_EQ(engine.velocityY, c.bounces ? -490 : 200 + 980 * kFrame) << c.x;
    }
}

TEST(PlatformJumpEngineTest, ASpringPadLaunchesAt7105) {
    PlatformJumpEngine engine = withPlatform({100, 300, 60, true, 0}, 130, 285, 200);
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_EQ(engine.velocityY, -710.5);
}

TEST(PlatformJumpEngineTest, ARisingBallPassesThroughAPlatform) {
    // Starting below the platform and rising, the ball is not caught; platforms stop only a
    // falling ball.
    PlatformJumpEngine engine = withPlatform({100, 300, 60, false, 0}, 130, 320, -300);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(engine.step(kFrame));
    }
    EXPECT_LT(engine.playerY + 14, 300);
    // Falling from above the band, it lands.
    PlatformJumpEngine falling = withPlatform({100, 300, 60, false, 0}, 130, 270, 200);
    bool bounced = false;
    for (int i = 0; i < 10 && !bounced; ++i) {
        bounced = falling.step(kFrame);
    }
    EXPECT_TRUE(bounced);
}

TEST(PlatformJumpEngineTest, KeysWrapAcrossTheSidesAndTouchClamps) {
    PlatformJumpEngine engine(GameDifficulty::normal, 1);
    struct Move {
        double from, by, to;
    };
    // Keys wrap at the sides: 10 − 24 = −14 becomes 360 and 350 + 24 = 374 becomes 0, while
    // exactly 0 stays 0.
    for (const Move& m : std::vector<Move>{{180, -24, 156}, {10, -24, 360}, {350, 24, 0}, {0, -24, 360}, {24, -24, 0}}) {
        engine.playerX = m.from;
        engine.movePlayer(m.by);
        EXPECT_EQ(engine.playerX, m.to) << m.from << " " << m.by;
    }
    // Touch clamps instead to 14..346, so −50 gives 14 and 346.5 gives 346.
    for (const Move& m : std::vector<Move>{{0, -50, 14}, {0, 5, 14}, {0, 200, 200}, {0, 346.5, 346}, {0, 900, 346}}) {
        engine.setPlayerX(m.by);
        EXPECT_EQ(engine.playerX, m.to) << m.by;
    }
}

TEST(PlatformJumpEngineTest, MovingPlatformsBounceBetween6And354) {
    PlatformJumpEngine engine(GameDifficulty::hard, 1);
    // One frame moves each platform by 65 × 0.016 = 1.04. The first would reach 5.96 and is pinned
    // at 6 and turned; the second would reach 292.04, past 354 − 62 = 292, and is pinned and
    // turned as well.
    engine.platforms = {{7, 100, 62, false, -65}, {291, 200, 62, false, 65}};
    engine.playerY = 400;
    engine.velocityY = 0;
    engine.step(kFrame);
    EXPECT_EQ(engine.platforms[0].x, 6);
    EXPECT_EQ(engine.platforms[0].vx, 65);
    EXPECT_EQ(engine.platforms[1].x, 354 - 62);
    EXPECT_EQ(engine.platforms[1].vx, -65);
    // On easy and normal no platform ever moves.
    for (GameDifficulty difficulty : {GameDifficulty::easy, GameDifficulty::normal}) {
        PlatformJumpEngine still(difficulty, 9);
        for (int i = 0; i < 600 && !still.gameOver; ++i) {
            still.setPlayerX(180);
            still.step(kFrame);
        }
        EXPECT_TRUE(std::all_of(still.platforms.begin(), still.platforms.end(),
                                [](const JumpPlatform& p) { return p.vx == 0; }));
    }
}

TEST(PlatformJumpEngineTest, TheCameraShiftsTheWorldAndSpawnsPlatforms62To76Apart) {
    PlatformJumpEngine engine = withPlatform({100, 300, 60, false, 0}, 130, 220, -400);
    engine.step(kFrame);
    // Without the camera the ball would reach 220 + (−384.32 × 0.016) ≈ 213.85. The camera holds
    // it at 218.4 and shifts the world and climbed by the difference, about 4.55.
    const double shift = 218.4 - (220 + (-400 + 980 * kFrame) * kFrame);
    EXPECT_EQ(engine.playerY, 218.4);
    EXPECT_DOUBLE_EQ(engine.climbed, shift);
    EXPECT_DOUBLE_EQ(engine.platforms[0].y, 300 + shift);
    std::vector<double> tops;
    for (const JumpPlatform& platform : engine.platforms) {
        tops.push_back(platform.y);
    }
    // After the shift, spawning keeps tops 62 to 76 apart, with the highest in (−76, 0], just
    // above the top edge.
    ASSERT_GE(tops.size(), 5u);
    for (std::size_t i = 1; i < tops.size(); ++i) {
        EXPECT_GE(tops[i - 1] - tops[i], 62);
        EXPECT_LE(tops[i - 1] - tops[i], 76);
    }
    EXPECT_LE(tops.back(), 0);
    EXPECT_GT(tops.back(), -76);
    // The score is climbed / 5 rounded down.
    EXPECT_EQ(engine.score(), static_cast<int>(std::floor(engine.climbed / 5)));
}

TEST(PlatformJumpEngineTest, TheScoreNeverFallsAndTheGameEndsBelow530) {
    PlatformJumpEngine engine(GameDifficulty::normal, 12);
    int best = 0;
    for (int i = 0; i < 3000 && !engine.gameOver; ++i) {
        engine.setPlayerX(180 + 120 * std::sin(i / 40.0));
        if (i >= 600) {
            // From frame 600 on nothing can catch the ball, so it must eventually fall out.
            engine.platforms.clear();  // nothing left to land on
        }
        engine.step(kFrame);
        EXPECT_GE(engine.score(), best);
        best = engine.score();
    }
    EXPECT_TRUE(engine.gameOver);
    // The game ends once the ball's top passes 530. After that a step reports no bounce and leaves
    // the ball where it is.
    EXPECT_GT(engine.playerY - 14, 530);
    const double y = engine.playerY;
    EXPECT_FALSE(engine.step(kFrame));
    EXPECT_EQ(engine.playerY, y);
}

TEST(PlatformJumpEngineTest, ALongFrameAdvancesOnly003Seconds) {
    PlatformJumpEngine engine(GameDifficulty::normal, 1);
    engine.step(0.5);
    // The half-second frame is cut to 0.03. Velocity is updated first, and position then moves
    // with the new velocity.
    EXPECT_DOUBLE_EQ(engine.velocityY, -490 + 980 * 0.03);
    EXPECT_DOUBLE_EQ(engine.playerY, 440 + (-490 + 980 * 0.03) * 0.03);
}

TEST(PlatformJumpEngineTest, TheSameSeedAndStepsRepeatTheSameLayout) {
    // Collects the height climbed and every platform's x and y after the same steering, for
    // comparison across runs.
    auto climb = [](std::int64_t seed) {
        PlatformJumpEngine engine(GameDifficulty::expert, seed);
        for (int i = 0; i < 1500 && !engine.gameOver; ++i) {
            engine.setPlayerX(180 + 150 * std::sin(i / 55.0));
            engine.step(kFrame);
        }
        std::vector<double> layout{engine.climbed};
        for (const JumpPlatform& platform : engine.platforms) {
            layout.push_back(platform.x);
            layout.push_back(platform.y);
        }
        return layout;
    };
    const std::vector<double> first = climb(31);
    EXPECT_EQ(climb(31), first);
    EXPECT_NE(climb(32), first);
}

}  // namespace
}  // namespace tolvaren
