// The wave shooter rules: the start, hits and kills, the lowest enemy shot
// first, the third breakthrough, the winning kill that ends the step, lane
// changes, and one seed giving one game.
#include "games/families/action/wave_shooter_engine.h"

#include "core/random/seeded_random.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

WaveShooterConfig waveConfig(int targetScore = 800, int lanes = 5) {
    WaveShooterConfig config;
    config.lanes = lanes;
    config.targetScore = targetScore;
    return config;
}

TEST(WaveShooterEngineTest, StartsInTheMiddleLaneAndTheFirstEnemyEntersOnTickTwo) {
    for (const auto& [lanes, middle] : {std::pair{5, 2}, std::pair{3, 1}}) {
        WaveShooterEngine engine(waveConfig(800, lanes), 5);
        // The hero starts on lane lanes / 2 with three lives.
        EXPECT_EQ(engine.heroLane(), middle);
        EXPECT_EQ(engine.lives(), 3);
        EXPECT_EQ(engine.score(), 0);
        engine.step();
        EXPECT_TRUE(engine.enemies().empty());
        engine.step();
        ASSERT_EQ(engine.enemies().size(), 1u);
        // Tick 1 adds nothing; tick 2 enters one enemy at distance 0 with 1 or 2 hit points.
        EXPECT_EQ(engine.enemies()[0].distance, 0);
        EXPECT_GE(engine.enemies()[0].hp, 1);
        EXPECT_LE(engine.enemies()[0].hp, 2);
    }
}

TEST(WaveShooterEngineTest, ATwoPointEnemyIsWorthNinetyFiveAndTheLowerOneIsHitFirst) {
    WaveShooterEngine engine(waveConfig(), 2);
    // One enemy with 2 hit points at row 3 of the hero's middle lane 2.
    engine.setEnemies({{2, 3, 2}});
    engine.step();
    EXPECT_EQ(engine.score(), 20);
    ASSERT_FALSE(engine.enemies().empty());
    EXPECT_EQ(engine.enemies()[0].hp, 1);
    engine.step();
    // A hit scores 20, and the kill of the same enemy scores 75 more: 20 + 75 = 95.
    EXPECT_EQ(engine.score(), 95);

    WaveShooterEngine stacked(waveConfig(), 2);
    stacked.setEnemies({{2, 2, 1}, {2, 5, 1}, {2, 5, 1}});
    stacked.step();
    // Only one shot per step: the kill of one 1-point enemy gives 75.
    EXPECT_EQ(stacked.score(), 75);
    ASSERT_EQ(stacked.enemies().size(), 2u);
    EXPECT_EQ(stacked.enemies()[0].distance, 2);
    EXPECT_EQ(stacked.enemies()[1].distance, 5);  // the earlier of the two at row 5 went first
}

TEST(WaveShooterEngineTest, TheThirdBreakthroughLosesAndNoEnemyEntersThen) {
    WaveShooterEngine engine(waveConfig(), 6);
    // The hero stands aside on lane 4, so nothing in lane 0 is shot.
    engine.setLane(4);
    engine.setEnemies({{0, 6, 2}, {0, 4, 2}, {0, 2, 2}});
    int losingTick = 0;
    while (!engine.lost() && engine.tick() < 40) {
        engine.step();
        if (engine.lost()) losingTick = engine.tick();
    }
    // The third breakthrough comes on tick 10.
    EXPECT_EQ(losingTick, 10);
    EXPECT_EQ(engine.lives(), 0);
    // No enemy stands at distance 0, so none entered on the even losing tick.
    for (const WaveEnemy& enemy : engine.enemies()) EXPECT_GT(enemy.distance, 0);
    const auto left = engine.enemies().size();
    engine.step();
    engine.setLane(0);
    EXPECT_EQ(engine.tick(), 10);
    EXPECT_EQ(engine.heroLane(), 4);
    // After the loss, neither a step nor setLane changes anything.
    EXPECT_EQ(engine.enemies().size(), left);
}

TEST(WaveShooterEngineTest, TheWinningKillEndsTheStepAtOnce) {
    // A goal of 75 is reached by a single kill.
    WaveShooterEngine engine(waveConfig(75), 1);
    engine.setLane(0);
    engine.step();  // tick 1: nothing in lane 0
    engine.setEnemies({{0, 3, 1}, {3, 2, 1}});
    engine.step();  // tick 2: the kill wins; nothing moves and nothing enters
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.score(), 75);
    ASSERT_EQ(engine.enemies().size(), 1u);
    // The other enemy stays at 2 because nothing moves after the winning kill.
    EXPECT_EQ(engine.enemies()[0].distance, 2);
    engine.step();
    engine.fire();
    EXPECT_EQ(engine.tick(), 2);
    // Neither a step nor a fire after the win changes the tick or the score.
    EXPECT_EQ(engine.score(), 75);
}

TEST(WaveShooterEngineTest, LaneChangesClampAndNeverFire) {
    WaveShooterEngine engine(waveConfig(), 1);
    engine.setEnemies({{0, 3, 1}});
    // setLane clamps to the range 0 to 4.
    engine.setLane(-3);
    EXPECT_EQ(engine.heroLane(), 0);
    engine.setLane(9);
    EXPECT_EQ(engine.heroLane(), 4);
    engine.setLane(0);
    EXPECT_EQ(engine.score(), 0);
    // Moving onto lane 0 with an enemy there shoots nothing.
    EXPECT_EQ(engine.enemies().size(), 1u);
}

TEST(WaveShooterEngineTest, OneSeedGivesOneGameAndResetGoesOnWithTheGenerator) {
    auto play = [](WaveShooterEngine& engine, int ticks) {
        std::vector<std::pair<int, int>> spawns;
        for (int i = 1; i <= ticks; ++i) {
            // The hero changes lane every three ticks, so the shots depend on the moves.
            engine.setLane((i / 3) % engine.lanes());
            engine.step();
            // Each entering enemy is recorded by its lane and hit points.
            if (engine.tick() % 2 == 0 && !engine.lost() && !engine.won()) {
                spawns.emplace_back(engine.enemies().back().lane, engine.enemies().back().hp);
            }
        }
        return spawns;
    };
    WaveShooterEngine first(waveConfig(), 314);
    WaveShooterEngine second(waveConfig(), 314);
    EXPECT_EQ(play(first, 30), play(second, 30));
    EXPECT_EQ(first.score(), second.score());
    EXPECT_EQ(first.lives(), second.lives());

    WaveShooterEngine restarted(waveConfig(), 21);
    auto drawn = play(restarted, 8);
    restarted.reset();
    EXPECT_EQ(restarted.heroLane(), 2);
    EXPECT_EQ(restarted.tick(), 0);
    EXPECT_EQ(restarted.lives(), 3);
    EXPECT_TRUE(restarted.enemies().empty());
    const auto after = play(restarted, 8);
    drawn.insert(drawn.end(), after.begin(), after.end());
    SeededRandom random(21);
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 8; ++i) {
        const int lane = static_cast<int>(random.nextInt(5));
        // Each entry draws its lane with nextInt(5) and then its hit points with nextInt(2) + 1.
        // Eight ticks before and eight after the reset give four entries each, and reset leaves
        // the generator where it stopped.
        expected.emplace_back(lane, static_cast<int>(random.nextInt(2)) + 1);
    }
    EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace tolvaren
