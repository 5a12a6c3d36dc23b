/*
 * Checks the space shooter engine one step at a time: how often it fires, when enemies spawn, the
 * order of random draws behind each new enemy, bullet hits on one- and two-hit enemies, lives lost
 * to escapes and rams, the ship's limits, replay from a seed and the clamp on frame time. Each
 * test builds an engine and sets its public fields (timers, bullets, enemies, random source) to
 * stage a situation. It then calls step with a fixed frame and reads the fields back. Enemies are
 * written as {x, y, speed, hp} and bullets as {x, y}, and quiet() pushes both timers so far out
 * that only staged objects change.
 */
#include "games/space_shooter/logic/space_shooter_engine.h"

#include "core/random/seeded_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvaren {
namespace {

constexpr double kFrame = 0.016;
constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};

// An engine that neither fires nor spawns for a while.
SpaceShooterEngine quiet(GameDifficulty difficulty = GameDifficulty::normal) {
    SpaceShooterEngine engine(difficulty, 1);
    // 100 seconds is 6250 steps of kFrame, more than any test here takes on a quiet engine.
    engine.fireCooldown = 100;
    engine.spawnTimer = 100;
    return engine;
}

TEST(SpaceShooterEngineTest, TheFirstBulletLeavesOnTheFirstStepThenOneEvery022Seconds) {
    SpaceShooterEngine engine(GameDifficulty::normal, 5);
    engine.step(kFrame);
    ASSERT_EQ(engine.bullets.size(), 1u);
    // A new bullet moves in the step that fires it: from y 428 up 520 × 0.016 = 8.32 to 419.68, at
    // the ship's starting x of 180.
    EXPECT_EQ(engine.bullets[0].x, 180);
    EXPECT_DOUBLE_EQ(engine.bullets[0].y, 428 - 520 * kFrame);
    std::vector<int> firedAt{1};
    for (int frame = 2; frame <= 40; ++frame) {
        const std::size_t before = engine.bullets.size();
        engine.step(kFrame);
        // The first bullet has risen only about 333 units by frame 40, so the count only grows and
        // any growth marks a shot.
        if (engine.bullets.size() > before) {
            firedAt.push_back(frame);
        }
    }
    // 0.22 s is 13.75 frames: the next frame after it.
    EXPECT_EQ(firedAt, (std::vector<int>{1, 15, 29}));
}

TEST(SpaceShooterEngineTest, TheFirstEnemyEntersAfter06SecondsThenOnePerInterval) {
    for (GameDifficulty difficulty : kAll) {
        SpaceShooterEngine engine(difficulty, 9);
        // With no bullets no enemy is shot down, so a removal cannot hide a spawn.
        engine.fireCooldown = 1000;
        int first = 0;
        int second = 0;
        for (int frame = 1; frame <= 200 && second == 0; ++frame) {
            const std::size_t before = engine.enemies.size();
            engine.step(kFrame);
            if (engine.enemies.size() > before) {
                (first == 0 ? first : second) = frame;
            }
        }
        EXPECT_EQ(first, 38);  // 0.6 s is 37.5 frames
        // Steps needed to run down one interval, plus one; with 0.6 s this gives 37 + 1 = 38, the
        // first spawn's frame, and the tolerance allows one frame either way.
        const int interval = static_cast<int>(SpaceShooterEngine::spawnInterval(difficulty) / kFrame) + 1;
        EXPECT_NEAR(second - first, interval, 1);
    }
}

TEST(SpaceShooterEngineTest, EnemiesTakeTheirDrawsInOrderAndToughOnesOnlyOnHardAndExpert) {
    for (GameDifficulty difficulty : kAll) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        const bool tough = SpaceShooterEngine::hasToughEnemies(difficulty);
        SeededRandom reference(77);
        SpaceShooterEngine engine = quiet(difficulty);
        // The engine gets a fresh source with the reference's seed, so both yield the same numbers
        // in the same order.
        engine.random = SeededRandom(77);
        int toughCount = 0;
        for (int i = 0; i < 200; ++i) {
            engine.enemies.clear();
            // Less than one frame is left, so this step spawns exactly one enemy, and clearing
            // first makes it enemies[0].
            engine.spawnTimer = 0.001;
            engine.step(kFrame);
            ASSERT_EQ(engine.enemies.size(), 1u);
            const EnemyShip& enemy = engine.enemies[0];
            const double r1 = reference.nextDouble();
            const double r2 = reference.nextDouble();
            // The && takes the third draw only when tough enemies are on, so elsewhere each enemy
            // uses two numbers, as the engine does; at 0.35, 200 spawns give about 70 tough ones,
            // which the bounds below bracket.
            const int hp = tough && reference.nextDouble() < 0.35 ? 2 : 1;
            const double speed = SpaceShooterEngine::enemyBaseSpeed(difficulty) + 55 * r2;
            // x spans 26 to 334; r1 = 0.5 gives 180.
            EXPECT_DOUBLE_EQ(enemy.x, 26 + 308 * r1);
            EXPECT_DOUBLE_EQ(enemy.speed, speed);
            // An enemy enters at y -18 and already moves in its first step.
            EXPECT_DOUBLE_EQ(enemy.y, -18 + speed * kFrame);
            EXPECT_EQ(enemy.hp, hp);
            toughCount += enemy.hp == 2 ? 1 : 0;
        }
        if (tough) {
            EXPECT_GT(toughCount, 40);
            EXPECT_LT(toughCount, 100);
        } else {
            EXPECT_EQ(toughCount, 0);
        }
    }
}

TEST(SpaceShooterEngineTest, AToughEnemyTakesTwoBulletsAndOnlyTheSecondScores) {
    SpaceShooterEngine engine = quiet(GameDifficulty::hard);
    // Speed 0 keeps the enemy at y 200; the bullet rises 8.32 to 206.68 and hits.
    engine.enemies = {{100, 200, 0, 2}};
    engine.bullets = {{100, 215}};
    // A hit that leaves the enemy alive returns false and scores nothing, yet still uses up the
    // bullet.
    EXPECT_FALSE(engine.step(kFrame));
    ASSERT_EQ(engine.enemies.size(), 1u);
    EXPECT_EQ(engine.enemies[0].hp, 1);
    EXPECT_TRUE(engine.bullets.empty());
    EXPECT_EQ(engine.score, 0);
    engine.bullets = {{105, 215}};
    // Five units off the enemy's x still hits; the destroying hit returns true and scores 30 on
    // hard.
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_TRUE(engine.enemies.empty());
    EXPECT_EQ(engine.score, 30);
}

TEST(SpaceShooterEngineTest, EachBulletHitsOneEnemyAndLaterBulletsCanFinishIt) {
    SpaceShooterEngine engine = quiet(GameDifficulty::expert);
    // Two bullets on one tough enemy: both used, the enemy destroyed.
    engine.enemies = {{100, 200, 0, 2}, {110, 200, 0, 1}};
    // Three bullets for three hit points: two finish the tough enemy at 100, the third takes the
    // one at 110, and 60 is two kills at 30.
    engine.bullets = {{105, 215}, {105, 215}, {105, 215}};
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_TRUE(engine.enemies.empty());
    EXPECT_TRUE(engine.bullets.empty());
    EXPECT_EQ(engine.score, 60);
    // Out of reach by 20 units: no hit.
    engine.enemies = {{100, 200, 0, 1}};
    // After the step the bullet sits at y 200, level with the enemy, so only the x gap decides.
    engine.bullets = {{120, 200 + 520 * kFrame}};
    EXPECT_FALSE(engine.step(kFrame));
    EXPECT_EQ(engine.enemies.size(), 1u);
    EXPECT_EQ(engine.bullets.size(), 1u);
}

TEST(SpaceShooterEngineTest, EscapesAndRammingCostALifeAndTheLastLifeEndsTheStep) {
    SpaceShooterEngine engine = quiet();
    // The first enemy moves 1.6 to y 510.6 and escapes, costing a life; the second, at speed 0
    // high on the field, stays.
    engine.enemies = {{300, 509, 100, 1}, {50, 100, 0, 1}};
    engine.step(kFrame);
    EXPECT_EQ(engine.lives, 2);
    ASSERT_EQ(engine.enemies.size(), 1u);
    EXPECT_EQ(engine.enemies[0].x, 50);
    // A ram.
    engine.enemies = {{190, 440, 0, 1}};
    engine.step(kFrame);
    EXPECT_EQ(engine.lives, 1);
    EXPECT_TRUE(engine.enemies.empty());
    // Two at the ship in the frame of the last life: only the first goes.
    engine.enemies = {{175, 446, 0, 1}, {185, 446, 0, 1}};
    engine.step(kFrame);
    EXPECT_EQ(engine.lives, 0);
    EXPECT_TRUE(engine.gameOver);
    // The second enemy, also within reach of the ship, stays because the step stops once lives
    // reach 0.
    ASSERT_EQ(engine.enemies.size(), 1u);
    EXPECT_EQ(engine.enemies[0].x, 185);
    // Nothing moves or fires after the end.
    engine.fireCooldown = 0;
    EXPECT_FALSE(engine.step(kFrame));
    EXPECT_TRUE(engine.bullets.empty());
    EXPECT_EQ(engine.enemies[0].y, 446);
}

TEST(SpaceShooterEngineTest, TheShipStaysOnTheField) {
    SpaceShooterEngine engine(GameDifficulty::normal, 1);
    // x is held within 22..338, symmetric about the start of 180, and moveShip adds its argument
    // to the current x.
    engine.setShipX(-50);
    EXPECT_EQ(engine.shipX, 22);
    engine.moveShip(22);
    EXPECT_EQ(engine.shipX, 44);
    engine.setShipX(900);
    EXPECT_EQ(engine.shipX, 338);
}

TEST(SpaceShooterEngineTest, TheSameSeedSendsTheSameEnemies) {
    // 300 steps is 4.8 s, enough for several spawns.
    SpaceShooterEngine a(GameDifficulty::expert, 20261216);
    SpaceShooterEngine b(GameDifficulty::expert, 20261216);
    for (int i = 0; i < 300; ++i) {
        a.step(kFrame);
        b.step(kFrame);
    }
    ASSERT_EQ(a.enemies.size(), b.enemies.size());
    for (std::size_t i = 0; i < a.enemies.size(); ++i) {
        EXPECT_EQ(a.enemies[i].x, b.enemies[i].x);
        EXPECT_EQ(a.enemies[i].speed, b.enemies[i].speed);
        EXPECT_EQ(a.enemies[i].hp, b.enemies[i].hp);
    }
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.lives, b.lives);
}

TEST(SpaceShooterEngineTest, FrameTimeIsClamped) {
    // A 0.5 s frame is cut to 0.03 s and a 0 s frame raised to 0.001 s; the world then moves by
    // that time, e.g. the bullet by 520 × 0.03 = 15.6 and the spawn timer down by 0.03.
    for (auto [dt, advanced] : {std::pair{0.5, 0.03}, std::pair{0.0, 0.001}}) {
        SpaceShooterEngine engine = quiet();
        engine.bullets = {{100, 300}};
        engine.enemies = {{300, 100, 100, 1}};
        engine.step(dt);
        EXPECT_DOUBLE_EQ(engine.bullets[0].y, 300 - 520 * advanced);
        EXPECT_DOUBLE_EQ(engine.enemies[0].y, 100 + 100 * advanced);
        EXPECT_DOUBLE_EQ(engine.spawnTimer, 100 - advanced);
    }
}

}  // namespace
}  // namespace tolvaren
