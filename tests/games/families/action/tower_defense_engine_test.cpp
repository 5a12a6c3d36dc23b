// The tower defense rules: prices and gold, odd ticks that only fire, the
// entry hit points by tick, nearest-first targeting, the winning kill that
// ends the step, the fifth breakthrough, and one seed giving one game.
#include "games/families/action/tower_defense_engine.h"

#include "core/random/seeded_random.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// Only the lane count and the goal are set; the engine's defaults supply the rest.
TowerDefenseConfig tdConfig(int targetScore = 800, int lanes = 5) {
    TowerDefenseConfig config;
    config.lanes = lanes;
    config.targetScore = targetScore;
    return config;
}

TEST(TowerDefenseEngineTest, StartsWithTheMiddleTurretAndBuysLevelsAtTheirPrices) {
    // The starting turret stands on lane lanes / 2: lane 2 of 5, lane 1 of 3 and lane 2 of 4.
    for (const auto& [lanes, middle] : {std::pair{5, 2}, std::pair{3, 1}, std::pair{4, 2}}) {
        TowerDefenseEngine engine(tdConfig(800, lanes), 1);
        std::vector<int> levels(static_cast<std::size_t>(lanes), 0);
        levels[static_cast<std::size_t>(middle)] = 1;
        EXPECT_EQ(engine.turretLevels(), levels) << lanes;
        EXPECT_EQ(engine.gold(), 60);
        EXPECT_EQ(engine.lives(), 5);
    }
    // upgradeCost takes the current level: 30 to build, 60 to reach level 2 and 90 to reach level
    // 3.
    EXPECT_EQ(TowerDefenseEngine::upgradeCost(0), 30);
    EXPECT_EQ(TowerDefenseEngine::upgradeCost(1), 60);
    EXPECT_EQ(TowerDefenseEngine::upgradeCost(2), 90);

    // 60 gold: two level-1 turrets, then the third build is refused.
    TowerDefenseEngine builds(tdConfig(), 1);
    EXPECT_TRUE(builds.upgradeLane(0));
    EXPECT_TRUE(builds.upgradeLane(4));
    EXPECT_EQ(builds.gold(), 0);
    EXPECT_FALSE(builds.upgradeLane(1));
    EXPECT_EQ(builds.turretLevels(), (std::vector<int>{1, 0, 1, 0, 1}));

    // Or the middle turret to level 2 for all of it; level 3 costs 90 and
    // nothing goes past it.
    TowerDefenseEngine raise(tdConfig(), 1);
    EXPECT_TRUE(raise.upgradeLane(2));
    EXPECT_EQ(raise.turretLevels()[2], 2);
    EXPECT_EQ(raise.gold(), 0);
    // setField replaces the turret levels, the enemies and the gold; 89 is one short of the 90
    // needed for level 3.
    raise.setField({0, 0, 2, 0, 0}, {}, 89);
    EXPECT_FALSE(raise.upgradeLane(2));
    raise.setField({0, 0, 2, 0, 0}, {}, 200);
    EXPECT_TRUE(raise.upgradeLane(2));
    // 200 − 90 leaves 110.
    EXPECT_EQ(raise.gold(), 110);
    // Level 3 is the top, and lanes outside 0 to 4 are refused; none of these refusals costs gold.
    EXPECT_FALSE(raise.upgradeLane(2));
    EXPECT_FALSE(raise.upgradeLane(-1));
    EXPECT_FALSE(raise.upgradeLane(5));
    EXPECT_EQ(raise.gold(), 110);
}

TEST(TowerDefenseEngineTest, OddTicksOnlyFireAndEvenTicksMoveAndSpawn) {
    TowerDefenseEngine engine(tdConfig(), 4);
    // Enemies are given as lane, distance and hit points.
    engine.setField({0, 0, 1, 0, 0}, {{0, 5, 1}, {2, 4, 3}}, 60);
    engine.step();  // tick 1
    ASSERT_EQ(engine.enemies().size(), 2u);
    EXPECT_EQ(engine.enemies()[0].distance, 5);
    EXPECT_EQ(engine.enemies()[1].distance, 4);
    // Tick 1 fires without moving anything: lane 2's level-1 turret takes its enemy from 3 hit
    // points to 2, and lane 0 has no turret.
    EXPECT_EQ(engine.enemies()[1].hp, 2);
    engine.step();  // tick 2
    ASSERT_EQ(engine.enemies().size(), 3u);
    EXPECT_EQ(engine.enemies()[0].distance, 4);
    EXPECT_EQ(engine.enemies()[1].distance, 3);
    EXPECT_EQ(engine.enemies()[1].hp, 1);
    // Tick 2 moves each enemy one step closer, fires again, and adds a new enemy at distance 6.
    EXPECT_EQ(engine.enemies()[2].distance, 6);
}

TEST(TowerDefenseEngineTest, EntryHitPointsGrowEveryTenTicksAndTheFifthBreakthroughLoses) {
    TowerDefenseEngine engine(tdConfig(), 8);
    // With no turrets at all, every enemy breaks through.
    engine.setField({0, 0, 0, 0, 0}, {}, 60);
    std::vector<int> hpByTick(30, 0);
    while (!engine.lost()) {
        const std::size_t before = engine.enemies().size();
        engine.step();
        if (engine.tick() % 2 == 0 && !engine.lost()) {
            ASSERT_EQ(engine.enemies().back().distance, 6);
            // On each even tick that does not lose, the newest enemy is the one that just entered
            // at 6.
            hpByTick[static_cast<std::size_t>(engine.tick())] = engine.enemies().back().hp;
        }
        if (engine.tick() % 2 == 1) {
            // Odd ticks add no enemy.
            EXPECT_EQ(engine.enemies().size(), before);
        }
    }
    // Enemies of ticks 2, 4, 6, 8 and 10 broke through on ticks 14 to 22.
    EXPECT_EQ(engine.tick(), 22);
    EXPECT_EQ(engine.lives(), 0);
    // Entry hit points are tick / 10 + 1: 1 up to tick 8, 2 from tick 10 to 18, and 3 at tick 20.
    for (int tick = 2; tick <= 8; tick += 2) EXPECT_EQ(hpByTick[tick], 1) << tick;
    for (int tick = 10; tick <= 18; tick += 2) EXPECT_EQ(hpByTick[tick], 2) << tick;
    EXPECT_EQ(hpByTick[20], 3);
    // No enemy entered on the losing tick, and nothing happens after it.
    EXPECT_EQ(engine.enemies().size(), 5u);
    for (const TdEnemy& enemy : engine.enemies()) EXPECT_LT(enemy.distance, 6);
    // After the loss a step keeps the tick where it was, and upgrades are refused.
    engine.step();
    EXPECT_EQ(engine.tick(), 22);
    EXPECT_FALSE(engine.upgradeLane(0));
}

TEST(TowerDefenseEngineTest, TurretsHitTheNearestEnemyFirstAndTheEarlierOnATie) {
    TowerDefenseEngine engine(tdConfig(), 1);
    // A level-3 turret stands on lane 0; the enemy on lane 1 has no turret to face.
    engine.setField({3, 0, 0, 0, 0}, {{0, 5, 3}, {0, 2, 3}, {0, 2, 3}, {1, 1, 3}}, 0);
    engine.step();
    ASSERT_EQ(engine.enemies().size(), 3u);
    EXPECT_EQ(engine.enemies()[0].distance, 5);
    EXPECT_EQ(engine.enemies()[1].distance, 2);  // the later of the two at 2 is left
    // One kill pays 20 gold and 80 points; the turret's 3 damage finished exactly one enemy of 3
    // hit points.
    EXPECT_EQ(engine.gold(), 20);
    EXPECT_EQ(engine.score(), 80);
    // A level-1 turret needs three ticks for three hit points.
    TowerDefenseEngine slow(tdConfig(), 1);
    // Gold 0 and a start at distance 6 leave the level-1 turret to work alone.
    slow.setField({1, 0, 0, 0, 0}, {{0, 6, 3}}, 0);
    slow.step();
    slow.step();
    EXPECT_EQ(slow.score(), 0);
    slow.step();
    // The score comes with the third hit on tick 3, at one hit point per tick.
    EXPECT_EQ(slow.score(), 80);
}

TEST(TowerDefenseEngineTest, TheWinningKillEndsTheStepAtOnce) {
    TowerDefenseEngine engine(tdConfig(80), 1);
    engine.setField({1, 1, 0, 0, 0}, {}, 0);
    engine.step();  // tick 1: nothing to hit
    engine.setField({1, 1, 0, 0, 0}, {{0, 3, 1}, {1, 2, 1}}, 0);
    engine.step();  // tick 2: lane 0 kills and wins; lane 1 does not fire
    // Lane 1's enemy keeps its distance and hit points, because nothing else in the step runs
    // after the winning kill.
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.score(), 80);
    ASSERT_EQ(engine.enemies().size(), 1u);
    EXPECT_EQ(engine.enemies()[0].lane, 1);
    EXPECT_EQ(engine.enemies()[0].distance, 2);
    EXPECT_EQ(engine.enemies()[0].hp, 1);
    engine.step();
    // A step after the win leaves the tick at 2.
    EXPECT_EQ(engine.tick(), 2);
}

TEST(TowerDefenseEngineTest, OneSeedGivesOneGameAndResetGoesOnWithTheGenerator) {
    // Lists the lane of each entering enemy, upgrading lane 0 on the given ticks.
    auto lanesDrawn = [](TowerDefenseEngine& engine, int ticks, const std::vector<int>& upgradesAt) {
        std::vector<int> lanes;
        for (int i = 1; i <= ticks; ++i) {
            for (int at : upgradesAt) {
                if (at == i) engine.upgradeLane(0);
            }
            engine.step();
            if (engine.tick() % 2 == 0 && !engine.lost() && !engine.won()) {
                lanes.push_back(engine.enemies().back().lane);
            }
        }
        return lanes;
    };
    TowerDefenseEngine first(tdConfig(), 123);
    TowerDefenseEngine second(tdConfig(), 123);
    // The same seed and the same upgrades give the same lanes, score, gold and lives.
    EXPECT_EQ(lanesDrawn(first, 40, {3, 9}), lanesDrawn(second, 40, {3, 9}));
    EXPECT_EQ(first.score(), second.score());
    EXPECT_EQ(first.gold(), second.gold());
    EXPECT_EQ(first.lives(), second.lives());

    TowerDefenseEngine restarted(tdConfig(), 99);
    const std::vector<int> before = lanesDrawn(restarted, 10, {});
    restarted.reset();
    EXPECT_EQ(restarted.tick(), 0);
    EXPECT_EQ(restarted.gold(), 60);
    EXPECT_EQ(restarted.lives(), 5);
    EXPECT_TRUE(restarted.enemies().empty());
    EXPECT_EQ(restarted.turretLevels(), (std::vector<int>{0, 0, 1, 0, 0}));
    // Ten ticks enter five enemies before the reset and five after it.
    const std::vector<int> after = lanesDrawn(restarted, 10, {});
    SeededRandom random(99);
    std::vector<int> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(static_cast<int>(random.nextInt(5)));
    std::vector<int> drawn = before;
    drawn.insert(drawn.end(), after.begin(), after.end());
    // Joined, the ten lanes equal the first ten nextInt(5) draws of seed 99. So reset leaves the
    // generator where it stopped, and each entering enemy takes exactly one draw.
    EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace tolvaren
