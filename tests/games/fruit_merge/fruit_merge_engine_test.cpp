/*
 * Tests the fruit merge engine's physics and rules without a view. Each test sets bodies or held
 * tiers, steps fixed 16 ms frames and reads back the state. The tests cover the tier table and box
 * widths, equal tiers merging for points, where a merged fruit starts, one merge per fruit in a
 * step, and the drop cooldown. They also cover aim clamping, floor contact, the danger timer and
 * game over, and exact replay from a seed. Each step runs three sub-steps, which the merged-fruit
 * test traces.
 */
#include "games/fruit_merge/logic/fruit_merge_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

using Engine = FruitMergeEngine;

// One frame of 16 ms; the engine splits each step into three sub-steps of 0.016 / 3 s.
constexpr double kFrame = 0.016;

// Builds a fruit with both velocities zero; age counts toward the danger check.
FruitBody fruit(int id, int tier, double x, double y, double age = 0) {
    return FruitBody{id, tier, x, y, 0, 0, age};
}

// Two fruits of `tier` side by side, overlapping by 2 units, at rest.
std::vector<FruitBody> touchingPair(const Engine& engine, int tier) {
    const double r = Engine::radiusOf(tier);
    const double mid = engine.width() / 2;
    return {fruit(1, tier, mid - r + 1, 300), fruit(2, tier, mid + r - 1, 300)};
}

TEST(FruitMergeEngineTest, TheTierTableComesFromTheDataFile) {
    const auto& tiers = Engine::tiers();
    ASSERT_EQ(tiers.size(), 10u);
    // The radii of tiers 0 to 9, in order, as the data file must give them.
    const double radii[] = {16, 21, 27, 33, 40, 47, 55, 63, 72, 82};
    for (std::size_t t = 0; t < tiers.size(); ++t) {
        EXPECT_EQ(tiers[t].radius, radii[t]) << t;
        EXPECT_FALSE(tiers[t].symbol.empty()) << t;
    }
    EXPECT_EQ(tiers[0].color, 0xFFEF4444u);
    EXPECT_EQ(tiers[9].color, 0xFF16A34A);
    // Box widths depend on difficulty: 400 on easy and 310 on expert.
    EXPECT_EQ(Engine::boxWidth(GameDifficulty::easy), 400);
    EXPECT_EQ(Engine::boxWidth(GameDifficulty::expert), 310);
}

TEST(FruitMergeEngineTest, EqualTiersMergeForTheirPointsButTheLargestOnlyCollide) {
    struct Case {
        int tier;
        int points;
        std::size_t bodiesAfter;
    };
    // A merge scores 4 × 2^tier: 4 for tier 0, 32 for tier 3 and 1024 for tier 8. Tier 9 has no
    // higher tier, so its pair scores 0 and both fruits stay.
    for (const Case& c : {Case{0, 4, 1}, Case{3, 32, 1}, Case{8, 1024, 1}, Case{9, 0, 2}}) {
        Engine engine(GameDifficulty::normal, 1);
        engine.setBodies(touchingPair(engine, c.tier));
        const FruitStepResult result = engine.step(kFrame);
        EXPECT_EQ(result.merges, c.points > 0 ? 1 : 0) << c.tier;
        EXPECT_EQ(engine.score(), c.points) << c.tier;
        ASSERT_EQ(engine.bodies().size(), c.bodiesAfter) << c.tier;
        if (c.bodiesAfter == 1) {
            EXPECT_EQ(engine.bodies()[0].tier, c.tier + 1);
            // The merged fruit gets id 3, the next one after the pair's ids 1 and 2.
            EXPECT_EQ(engine.bodies()[0].id, 3);
        } else {
            const auto& a = engine.bodies()[0];
            const auto& b = engine.bodies()[1];
            EXPECT_LT(a.x, b.x);  // pushed apart
            // The fruits end farther apart than their starting 2r - 2, so the collision pushed
            // them apart.
            EXPECT_GT(b.x - a.x, 2 * Engine::radiusOf(9) - 2);
        }
    }
}

TEST(FruitMergeEngineTest, AMergedFruitJumpsAtSixtyFromTheMidPointWithAgeNinetenths) {
    Engine engine(GameDifficulty::normal, 1);
    engine.setBodies(touchingPair(engine, 2));
    engine.step(kFrame);
    ASSERT_EQ(engine.bodies().size(), 1u);
    const FruitBody& merged = engine.bodies()[0];
    // Made in the first sub-step, then two more sub-steps of gravity.
    const double h = kFrame / 3;
    double vy = -60;
    double y = 300;
    for (int i = 0; i < 2; ++i) {
        vy = (vy + engine.gravity() * h) * Engine::kAirDampingY;
        y += vy * h;
    }
    EXPECT_NEAR(merged.vy, vy, 1e-6);
    EXPECT_NEAR(merged.y, y, 0.05);
    EXPECT_NEAR(merged.x, engine.width() / 2, 1e-9);
    // The merged fruit starts at age 0.9 and ages 2h in the two remaining sub-steps.
    EXPECT_NEAR(merged.age, 0.9 + 2 * h, 1e-12);
}

TEST(FruitMergeEngineTest, OfThreeTouchingEqualFruitsOnlyTheFirstTwoMerge) {
    Engine engine(GameDifficulty::normal, 1);
    const double mid = engine.width() / 2;
    // Fruits 1 and 2 touch each other, and fruit 3 touches both. Only the first pair merges, into
    // id 4 of tier 2, which scores 8 and is listed after the fruit 3 that is left.
    engine.setBodies({fruit(1, 1, mid - 15, 300), fruit(2, 1, mid + 15, 300), fruit(3, 1, mid, 280)});
    const FruitStepResult result = engine.step(kFrame);
    EXPECT_EQ(result.merges, 1);
    EXPECT_EQ(engine.score(), 8);
    ASSERT_EQ(engine.bodies().size(), 2u);
    EXPECT_EQ(engine.bodies()[0].id, 3);
    EXPECT_EQ(engine.bodies()[0].tier, 1);
    EXPECT_EQ(engine.bodies()[1].id, 4);
    EXPECT_EQ(engine.bodies()[1].tier, 2);
}

TEST(FruitMergeEngineTest, ADropWithinTheCooldownIsRefusedAndChangesNothing) {
    Engine engine(GameDifficulty::normal, 8);
    ASSERT_TRUE(engine.drop());
    const int current = engine.currentTier();
    const int next = engine.nextTier();
    // Each refused drop within 23 frames (0.368 s) leaves one body and the current and next tiers
    // unchanged. At 24 frames (0.384 s) the drop succeeds, so the cooldown ends between these
    // times.
    for (int i = 0; i < 23; ++i) {
        engine.step(kFrame);
        EXPECT_FALSE(engine.drop()) << i;
    }
    EXPECT_EQ(engine.bodies().size(), 1u);
    EXPECT_EQ(engine.currentTier(), current);
    EXPECT_EQ(engine.nextTier(), next);
    engine.step(kFrame);  // 24 frames: 0.384 s
    EXPECT_TRUE(engine.drop());
    EXPECT_EQ(engine.bodies().size(), 2u);
    EXPECT_EQ(engine.bodies()[1].tier, current);
    EXPECT_DOUBLE_EQ(engine.bodies()[1].y, Engine::kDropY);
    EXPECT_DOUBLE_EQ(engine.bodies()[1].vy, Engine::kDropSpeed);
}

TEST(FruitMergeEngineTest, TheAimKeepsTheHeldFruitFourUnitsFromTheWallsAlsoAfterATierChange) {
    Engine engine(GameDifficulty::expert, 8);
    // Holds tier 0 (radius 16) with tier 4 (radius 40) next, in the 310-wide expert box. The aim
    // is clamped to a radius plus 4 from each wall: 16 + 4 = 20 on the left.
    engine.setHeld(0, 4);
    engine.setAimX(-50);
    EXPECT_DOUBLE_EQ(engine.aimX(), 16 + 4);
    ASSERT_TRUE(engine.drop());
    EXPECT_EQ(engine.currentTier(), 4);
    // Once the held fruit becomes tier 4, the aim is clamped again to 40 + 4 = 44. The dropped
    // tier-0 fruit keeps x 20.
    EXPECT_DOUBLE_EQ(engine.aimX(), 40 + 4);
    EXPECT_DOUBLE_EQ(engine.bodies()[0].x, 20);
    engine.setAimX(1e9);
    EXPECT_DOUBLE_EQ(engine.aimX(), 310 - 40 - 4);
    // A NaN aim leaves the previous aim at 310 - 40 - 4 = 266.
    engine.setAimX(std::nan(""));
    EXPECT_DOUBLE_EQ(engine.aimX(), 310 - 40 - 4);
}

TEST(FruitMergeEngineTest, ASlowFruitRestsOnTheFloorAndAFastOneBounces) {
    for (const double speed : {10.0, 400.0}) {
        Engine engine(GameDifficulty::normal, 1);
        const double r = Engine::radiusOf(2);
        // The floor is at y 520, and the fruit starts 0.01 above touching it. A speed of 10 is
        // below kFloorRest and the fruit settles with vy 0; a speed of 400 bounces up.
        FruitBody body = fruit(1, 2, 100, 520 - r - 0.01);
        body.vy = speed;
        body.vx = 50;
        engine.setBodies({body});
        engine.step(kFrame);
        const FruitBody& after = engine.bodies()[0];
        if (speed < Engine::kFloorRest) {
            EXPECT_DOUBLE_EQ(after.y, 520 - r);
            EXPECT_EQ(after.vy, 0.0);
        } else {
            EXPECT_LT(after.vy, -0.1 * speed);  // bounced up by the restitution
        }
        // In both cases floor contact slows the sideways speed below 50 × 0.93.
        EXPECT_LT(after.vx, 50 * 0.93);
    }
}

TEST(FruitMergeEngineTest, DangerTimeGrowsWithAnOldFruitAboveTheLineAndSinksWithoutOne) {
    Engine engine(GameDifficulty::normal, 1);
    // A fruit at y 60 counts as above the danger line only once it is old enough. Age 0.5 does not
    // count, and age 1.0 adds a frame to the timer.
    engine.setBodies({fruit(1, 0, 100, 60, 0.5)});  // too young to count
    engine.step(kFrame);
    EXPECT_EQ(engine.dangerTimer(), 0.0);

    engine.setBodies({fruit(1, 0, 100, 60, 1.0)});
    engine.step(kFrame);
    EXPECT_NEAR(engine.dangerTimer(), kFrame, 1e-12);
    // Progress is the timer over 2 s, so one frame gives 0.008.
    EXPECT_NEAR(engine.dangerProgress(), kFrame / 2, 1e-12);

    engine.setDangerTimer(1.9);
    engine.setBodies({fruit(1, 0, 100, 400, 5)});
    engine.step(kFrame);
    // With no old fruit above the line the timer sinks 1.5 times as fast: 1.9 - 0.024 = 1.876.
    EXPECT_NEAR(engine.dangerTimer(), 1.9 - 1.5 * kFrame, 1e-12);
    EXPECT_FALSE(engine.gameOver());

    engine.setDangerTimer(1.99);
    engine.setBodies({fruit(1, 0, 100, 60, 1.0)});
    // 1.99 + 0.016 reaches 2 s, so the step returns no merges and game over. Later steps change
    // nothing, and drop is refused.
    EXPECT_EQ(engine.step(kFrame), (FruitStepResult{0, true}));
    EXPECT_TRUE(engine.gameOver());
    EXPECT_DOUBLE_EQ(engine.dangerProgress(), 1.0);
    const double y = engine.bodies()[0].y;
    EXPECT_EQ(engine.step(kFrame), (FruitStepResult{0, true}));
    EXPECT_EQ(engine.bodies()[0].y, y);
    EXPECT_FALSE(engine.drop());
}

TEST(FruitMergeEngineTest, TheSameSeedAndDropsReplayExactly) {
    const auto play = [](Engine& engine) {
        std::vector<int> dropped;
        // The aim sweeps the box as 40 + (frame × 37) % 300, and each frame tries a drop. Only
        // accepted drops record their tier.
        for (int frame = 0; frame < 900 && !engine.gameOver(); ++frame) {
            engine.setAimX(40 + (frame * 37) % 300);
            const int tier = engine.currentTier();
            if (engine.drop()) {
                dropped.push_back(tier);
            }
            engine.step(kFrame);
        }
        return dropped;
    };
    Engine a(GameDifficulty::hard, 2024);
    Engine b(GameDifficulty::hard, 2024);
    const std::vector<int> tiersA = play(a);
    const std::vector<int> tiersB = play(b);
    EXPECT_EQ(tiersA, tiersB);
    ASSERT_EQ(a.bodies().size(), b.bodies().size());
    for (std::size_t i = 0; i < a.bodies().size(); ++i) {
        EXPECT_EQ(a.bodies()[i].x, b.bodies()[i].x);
        EXPECT_EQ(a.bodies()[i].y, b.bodies()[i].y);
        EXPECT_EQ(a.bodies()[i].tier, b.bodies()[i].tier);
    }
    EXPECT_EQ(a.score(), b.score());
    // The dropped tiers are the generator's draws below 5, in order.
    SeededRandom replay(2024);
    for (const int tier : tiersA) {
        EXPECT_EQ(tier, replay.nextInt(5));
    }
}

}  // namespace
}  // namespace tolvaren
