/*
 * Drives the runner engine directly, without a view, by fixed frames of 0.016 s, and checks its
 * numbers: when the first cactus spawns and how its size and gap come from the seeded draws, that
 * jumps start only from the ground and how long and high they go, the speed ramp to its cap per
 * difficulty, the score as distance over ten, the collision box, the clamp on long frames, the
 * stop after game over, and that a seed repeats its cacti. Tests set the engine's public fields
 * (obstacles, runnerY, velocityY, spawnCountdown, gameOver) to build positions.
 */
#include "games/dino_run/logic/dino_run_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

constexpr double kFrame = 0.016;

// An engine whose next cactus is far off.
DinoRunEngine clearRun(GameDifficulty difficulty = GameDifficulty::normal) {
    DinoRunEngine engine(difficulty, 11);
    // The countdown times the speed gives a gap in distance units, so it counts seconds; a billion
    // seconds keeps every test here free of new cacti.
    engine.spawnCountdown = 1e9;
    return engine;
}

TEST(DinoRunEngineTest, TheFirstCactusArrivesAfter08SecondsOutOfSight) {
    DinoRunEngine engine(GameDifficulty::normal, 5);
    for (int i = 0; i < 49; ++i) {  // 0.784 s
        engine.step(kFrame);
    }
    EXPECT_TRUE(engine.obstacles.empty());
    // Two more frames reach 0.816 s, so the 0.8 s mark is passed even if the sum of fifty 0.016 s
    // steps falls a hair short.
    engine.step(kFrame);
    engine.step(kFrame);
    ASSERT_EQ(engine.obstacles.size(), 1u);
    // Sizes from the draws h, w; the gap from the third draw.
    SeededRandom draws(5);
    const double h = draws.nextDouble();
    const double w = draws.nextDouble();
    const CactusObstacle& cactus = engine.obstacles[0];
    // The first draw sets the height between 28 and 50 and the second the width between 18 and 32:
    // h = 0.5 would give height 39.
    EXPECT_DOUBLE_EQ(cactus.height, 28 + 22 * h);
    EXPECT_DOUBLE_EQ(cactus.width, 18 + 14 * w);
    // The cactus spawns beyond the visible run and the frames since have moved it left only a
    // little.
    EXPECT_GT(cactus.x, 460);
    EXPECT_LT(cactus.x, 480);
    const double f = draws.nextDouble();
    // The gap is 240 units scaled by 0.95 to 1.80 from the third draw, e.g. f = 0 gives 228 units,
    // within 6 units.
    EXPECT_NEAR(engine.spawnCountdown * engine.speed(), (0.95 + 0.85 * f) * 240, 6);
}

TEST(DinoRunEngineTest, AJumpStartsOnlyFromTheGround) {
    struct Case {
        double y;
        bool jumps;
    };
    // The ground is y = 154 with up as negative y, and a jump is allowed within half a unit of it;
    // a refused jump leaves the velocity of 3 as it was.
    for (const Case& c : std::vector<Case>{{154, true}, {153.5, true}, {153.4, false}, {100, false}}) {
        DinoRunEngine engine = clearRun();
        engine.runnerY = c.y;
        engine.velocityY = 3;
        engine.jump();
        EXPECT_EQ(engine.velocityY, c.jumps ? -560 : 3) << c.y;
    }
    DinoRunEngine engine = clearRun();
    engine.jump();
    engine.step(kFrame);
    const double rising = engine.velocityY;
    engine.jump();  // in the air
    EXPECT_EQ(engine.velocityY, rising);
}

TEST(DinoRunEngineTest, AJumpLastsAbout072SecondsAndRisesAbout101Units) {
    DinoRunEngine engine = clearRun();
    engine.jump();
    double highest = engine.runnerY;
    int steps = 0;
    do {
        engine.step(kFrame);
        highest = std::min(highest, engine.runnerY);
        ++steps;
    } while (engine.runnerY < 154 && steps < 200);
    // Launched at 560 against a gravity of 1550, the flight lasts 2 × 560 / 1550 ≈ 0.72 s and
    // peaks 560² / 3100 ≈ 101 units up; landing zeroes the velocity.
    EXPECT_NEAR(steps * kFrame, 2 * 560 / 1550.0, 0.03);
    EXPECT_NEAR(154 - highest, 560.0 * 560 / (2 * 1550), 6);
    EXPECT_EQ(engine.velocityY, 0);
}

TEST(DinoRunEngineTest, TheSpeedGrowsBy8ASecondUpTo640) {
    struct Case {
        GameDifficulty difficulty;
        double start, capSeconds;
    };
    for (const Case& c : std::vector<Case>{{GameDifficulty::easy, 210, 53.75},
                                           {GameDifficulty::normal, 260, 47.5},
                                           {GameDifficulty::hard, 320, 40},
                                           {GameDifficulty::expert, 380, 32.5}}) {
        DinoRunEngine engine = clearRun(c.difficulty);
        EXPECT_EQ(engine.speed(), c.start);
        // The cap arrives at (640 − start) / 8 seconds; for normal 47.5 / 0.016 floors to 2968,
        // less one gives 2967 frames and a speed of 260 + 8 × 47.472 ≈ 639.78, so three more
        // frames (+0.384) must hit the 640 clamp.
        const int before = static_cast<int>(std::floor(c.capSeconds / kFrame)) - 1;
        for (int i = 0; i < before; ++i) {
            engine.step(kFrame);
        }
        EXPECT_LT(engine.speed(), 640);
        EXPECT_NEAR(engine.speed(), c.start + 8 * before * kFrame, 1e-6);
        for (int i = 0; i < 3; ++i) {
            engine.step(kFrame);
        }
        EXPECT_EQ(engine.speed(), 640);
        engine.step(kFrame);
        EXPECT_EQ(engine.speed(), 640);
    }
}

TEST(DinoRunEngineTest, TheScoreIsTheDistanceOverTenAndNeverFalls) {
    DinoRunEngine engine = clearRun();
    int last = 0;
    for (int i = 0; i < 300; ++i) {
        engine.step(kFrame);
        EXPECT_EQ(engine.score(), static_cast<int>(std::floor(engine.distance / 10)));
        EXPECT_GE(engine.score(), last);
        last = engine.score();
    }
    // 300 frames are 4.8 s; the speed is linear, so its mean is the speed at frame 150, 260 + 8 ×
    // 2.4 = 279.2, giving about 1340 units.
    EXPECT_NEAR(engine.distance, 300 * kFrame * (260 + 8 * 150 * kFrame), 1.0);
}

TEST(DinoRunEngineTest, TheCollisionBoxIsNarrowerAndItsFeetHigher) {
    struct Case {
        double x, width, height, runnerY;
        bool hit;
    };
    // The step moves the cactus 0.26 units left (a step of 0.001 s).
    for (const Case& c : std::vector<Case>{{90.2, 20, 30, 154, true},     // 89.94 < 90
                                           {90.3, 20, 30, 154, false},    // 90.04
                                           {50.3, 20, 30, 154, true},     // right edge 70.04
                                           {50.2, 20, 30, 154, false},    // right edge 69.94
                                           {80, 20, 30, 127.9, false},    // feet 165.9, not below the top 166
                                           {80, 20, 30, 128.1, true},
                                           {80, 20, 30, 120, false}}) {   // feet 158 < 166
        DinoRunEngine engine = clearRun();
        engine.obstacles = {{c.x, c.width, c.height}};
        engine.runnerY = c.runnerY;
        // Gravity adds 1550 × 0.001 = 1.55 in the step, bringing the velocity back to 0 so the
        // height stays put.
        engine.velocityY = -1.55;  // stands still through the step's gravity
        engine.step(0.001);
        EXPECT_EQ(engine.gameOver, c.hit) << c.x << " " << c.runnerY;
    }
}

TEST(DinoRunEngineTest, NothingMovesOnceOverAndALongFrameCounts003Seconds) {
    DinoRunEngine engine = clearRun();
    engine.step(0.5);
    // The 0.5 s frame counts as 0.03 s, and the speed grows before the move: (260 + 0.24) × 0.03 =
    // 7.8072.
    EXPECT_DOUBLE_EQ(engine.distance, (260 + 8 * 0.03) * 0.03);
    engine.gameOver = true;
    const double distance = engine.distance;
    engine.step(kFrame);
    engine.jump();
    EXPECT_EQ(engine.distance, distance);
    EXPECT_EQ(engine.velocityY, 0);
}

TEST(DinoRunEngineTest, TheSameSeedAndStepsRepeatTheSameCacti) {
    auto run = [](std::int64_t seed) {
        DinoRunEngine engine(GameDifficulty::hard, seed);
        std::vector<double> sizes;
        for (int i = 0; i < 2000 && !engine.gameOver; ++i) {
            for (const CactusObstacle& cactus : engine.obstacles) {
                // A grounded runner jumps when a cactus is between 90 and 130, so the run can pass
                // cacti.
                if (cactus.x > 90 && cactus.x < 130 && engine.onGround()) {
                    engine.jump();
                }
            }
            const std::size_t before = engine.obstacles.size();
            engine.step(kFrame);
            if (engine.obstacles.size() > before) {
                sizes.push_back(engine.obstacles.back().width);
                sizes.push_back(engine.obstacles.back().height);
                sizes.push_back(engine.spawnCountdown);
            }
        }
        sizes.push_back(engine.distance);
        return sizes;
    };
    const std::vector<double> first = run(2024);
    // Each new cactus adds three values and the end adds the distance, so at least ten values
    // means at least three cacti.
    EXPECT_GE(first.size(), 10u);
    EXPECT_EQ(run(2024), first);
    EXPECT_NE(run(2025), first);
}

}  // namespace
}  // namespace tolvaren
