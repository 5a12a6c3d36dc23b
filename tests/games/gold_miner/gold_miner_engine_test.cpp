// The gold miner rules: the goal by level, the mine, the swing, the claw's
// trip out and back at each kind's speed, and the outcome on its return.
#include "games/gold_miner/logic/gold_miner_engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvaren {
namespace {

// Steps until the claw swings again (or the game ends); how many it took.
int stepsUntilBack(GoldMinerEngine& engine) {
    int n = 0;
    do {
        engine.step();
        ++n;
    } while (engine.clawState() != GoldMinerEngine::swinging && n < 2000);
    return n;
}

// An engine whose mine is exactly `items`, the claw hanging straight down.
GoldMinerEngine mineOf(std::vector<MinerItem> items, int level = 1) {
    GoldMinerEngine engine(level, 7);
    engine.setItems(std::move(items));
    return engine;
}

TEST(GoldMinerEngineTest, TheGoalGrowsWithTheLevelBeyondWhatTheMineHolds) {
    struct Case {
        int level;
        int goal;
    };
    for (const Case c : {Case{1, 400}, Case{2, 500}, Case{9, 1200}, Case{10, 1300}, Case{30, 3300}}) {
        EXPECT_EQ(GoldMinerEngine(c.level, 1).goal(), c.goal) << c.level;
    }
    int total = 0;
    const GoldMinerEngine engine(1, 1);
    for (const MinerItem& item : engine.items()) {
        total += item.value;
    }
    EXPECT_EQ(total, 1230);  // below every goal from level 10 on
}

TEST(GoldMinerEngineTest, TheMineHoldsThreeOfEachKindInterleavedAndRepeatsForASeed) {
    const GoldMinerEngine engine(4, 99);
    ASSERT_EQ(engine.items().size(), 9u);
    const int values[] = {220, 150, 40};
    for (std::size_t i = 0; i < 9; ++i) {
        const MinerItem& item = engine.items()[i];
        EXPECT_EQ(item.value, values[i % 3]);
        EXPECT_GE(item.x, 0.14);
        EXPECT_LT(item.x, 0.86);
        EXPECT_GE(item.y, 0.34);
        EXPECT_LT(item.y, 0.88);
        EXPECT_FALSE(item.taken);
    }
    // x then y per item, from the seed's generator.
    SeededRandom random(99);
    const double x0 = 0.14 + 0.72 * random.nextDouble();
    const double y0 = 0.34 + 0.54 * random.nextDouble();
    EXPECT_DOUBLE_EQ(engine.items()[0].x, x0);
    EXPECT_DOUBLE_EQ(engine.items()[0].y, y0);

    const GoldMinerEngine same(4, 99);
    EXPECT_DOUBLE_EQ(same.items()[8].x, engine.items()[8].x);
    EXPECT_DOUBLE_EQ(same.items()[8].y, engine.items()[8].y);
    // A reset deals on from the same generator: another mine, the same goal.
    GoldMinerEngine again(4, 99);
    again.reset();
    EXPECT_NE(again.items()[0].x, engine.items()[0].x);
    EXPECT_EQ(again.goal(), 700);
}

TEST(GoldMinerEngineTest, TheClawSwingsBetweenTheEndsAndReverses) {
    GoldMinerEngine engine(1, 3);
    for (int i = 0; i < 47; ++i) {
        engine.step();
    }
    EXPECT_NEAR(engine.angle(), 47 * 1.45 * 0.016, 1e-9);
    EXPECT_EQ(engine.swingDirection(), 1);
    engine.step();  // 1.1 / (1.45 × 0.016) ≈ 47.4 steps to the right end
    EXPECT_DOUBLE_EQ(engine.angle(), 1.1);
    EXPECT_EQ(engine.swingDirection(), -1);
    int steps = 0;
    while (engine.swingDirection() < 0 && steps < 200) {
        engine.step();
        ++steps;
    }
    EXPECT_EQ(steps, 95);
    EXPECT_DOUBLE_EQ(engine.angle(), -1.1);
}

TEST(GoldMinerEngineTest, AMissComesBackEmptyAtFullSpeedAndCostsAShot) {
    GoldMinerEngine engine = mineOf({MinerItem::gold(0.85, 0.85)});
    engine.launchClaw();
    int out = 0;
    while (engine.clawState() == GoldMinerEngine::goingOut) {
        engine.step();
        ++out;
    }
    EXPECT_EQ(out, 55);  // straight down until the claw is below 0.96
    EXPECT_GT(engine.clawY(), 0.96);
    const double length = engine.ropeLength();
    engine.step();
    EXPECT_NEAR(length - engine.ropeLength(), 1.05 * 0.016, 1e-12);
    engine.launchClaw();  // refused while reeling
    EXPECT_EQ(engine.clawState(), GoldMinerEngine::reelingIn);
    stepsUntilBack(engine);
    EXPECT_DOUBLE_EQ(engine.ropeLength(), 0.1);
    EXPECT_EQ(engine.money(), 0);
    EXPECT_EQ(engine.attemptsLeft(), 9);
    EXPECT_FALSE(engine.isOver());
    EXPECT_FALSE(engine.items()[0].taken);
}

TEST(GoldMinerEngineTest, EachKindReelsInAtItsOwnSpeed) {
    struct Case {
        MinerItem item;
        double speed;
    };
    for (const Case& c : {Case{MinerItem::gem(0.5, 0.4), 0.85}, Case{MinerItem::gold(0.5, 0.4), 0.5},
                          Case{MinerItem::stone(0.5, 0.4), 0.34}}) {
        GoldMinerEngine engine = mineOf({c.item, MinerItem::gold(0.2, 0.8)});
        engine.launchClaw();
        while (engine.clawState() == GoldMinerEngine::goingOut) {
            engine.step();
        }
        ASSERT_TRUE(engine.heldItem().has_value());
        EXPECT_TRUE(engine.items()[0].taken);
        const double length = engine.ropeLength();
        engine.step();
        EXPECT_NEAR(length - engine.ropeLength(), c.speed * 0.016, 1e-12) << c.item.value;
        stepsUntilBack(engine);
        EXPECT_EQ(engine.money(), c.item.value);
        EXPECT_FALSE(engine.heldItem().has_value());
    }
}

TEST(GoldMinerEngineTest, TheClawGrabsTheFirstUntakenItemInListOrder) {
    // Both lie in reach of the same claw position; the later one in the list stays.
    GoldMinerEngine engine = mineOf({MinerItem::stone(0.5, 0.4), MinerItem::gem(0.5, 0.4), MinerItem::gold(0.2, 0.8)});
    engine.launchClaw();
    stepsUntilBack(engine);
    EXPECT_EQ(engine.money(), 40);
    EXPECT_FALSE(engine.items()[1].taken);
    engine.launchClaw();
    stepsUntilBack(engine);
    EXPECT_EQ(engine.money(), 260);
}

TEST(GoldMinerEngineTest, TheLastItemTakenBelowTheGoalLoses) {
    GoldMinerEngine engine = mineOf({MinerItem::stone(0.5, 0.5)});
    engine.launchClaw();
    stepsUntilBack(engine);
    EXPECT_TRUE(engine.lost());
    EXPECT_FALSE(engine.won());
    EXPECT_EQ(engine.money(), 40);
    EXPECT_EQ(engine.attemptsLeft(), 9);
    // Nothing moves or launches after the outcome.
    const double angle = engine.angle();
    engine.launchClaw();
    engine.step();
    EXPECT_EQ(engine.clawState(), GoldMinerEngine::swinging);
    EXPECT_EQ(engine.angle(), angle);
}

TEST(GoldMinerEngineTest, ReachingTheGoalWinsAtOnceWithShotsLeft) {
    GoldMinerEngine engine = mineOf({MinerItem::gem(0.5, 0.3), MinerItem::gem(0.5, 0.5), MinerItem::gold(0.2, 0.8)});
    engine.launchClaw();
    stepsUntilBack(engine);
    EXPECT_EQ(engine.money(), 220);
    EXPECT_FALSE(engine.isOver());
    engine.launchClaw();
    stepsUntilBack(engine);
    EXPECT_EQ(engine.money(), 440);
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.attemptsLeft(), 8);
}

TEST(GoldMinerEngineTest, TenMissesLose) {
    GoldMinerEngine engine = mineOf({MinerItem::gold(0.85, 0.85)});
    for (int shot = 0; shot < 10; ++shot) {
        ASSERT_FALSE(engine.isOver());
        engine.launchClaw();
        stepsUntilBack(engine);
    }
    EXPECT_TRUE(engine.lost());
    EXPECT_EQ(engine.attemptsLeft(), 0);
}

}  // namespace
}  // namespace tolvaren
