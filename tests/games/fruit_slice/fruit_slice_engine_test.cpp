/*
 * Drives FruitSliceEngine with no view, stepping fixed 0.016 s frames and calling sliceAt while
 * reading its public fields: items, lives, score, gameOver and spawnCountdown. quietSky pushes the
 * spawn countdown out of reach so that only hand-placed items exist. The first-throw test rebuilds
 * a throw from a SeededRandom with the same seed, drawing in order x, the vx factor, the launch
 * speed, the bomb roll and the kind. The tests also pin gravity at 640 units/s², launch height 524
 * and a 0.03 s cap on a frame.
 */
#include "games/fruit_slice/logic/fruit_slice_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tolvaren {
namespace {

// One frame is 0.016 s, so 31 frames are 0.496 s and 32 frames pass the half-second first throw.
constexpr double kFrame = 0.016;

// A countdown of 1e9 seconds means no throw happens in any test that uses this helper.
FruitSliceEngine quietSky(GameDifficulty difficulty = GameDifficulty::normal) {
    FruitSliceEngine engine(difficulty, 4);
    engine.spawnCountdown = 1e9;
    return engine;
}

// TossItem fields in order are x, y, vx, vy, isBomb, kind and sliced.
TossItem fruit(double x, double y, double vy = 0, int kind = 0) {
    return {x, y, 0, vy, false, kind, false};
}

TossItem bomb(double x, double y, double vy = 0) {
    return {x, y, 0, vy, true, 0, false};
}

TEST(FruitSliceEngineTest, TheFirstThrowComesAfterHalfASecondFromTheDrawsInOrder) {
    for (GameDifficulty difficulty :
         {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
        FruitSliceEngine engine(difficulty, 21);
        for (int i = 0; i < 31; ++i) {  // 0.496 s
            engine.step(kFrame);
        }
        EXPECT_TRUE(engine.items.empty());
        engine.step(kFrame);
        // The 32nd frame, at 0.512 s, throws exactly one item.
        ASSERT_EQ(engine.items.size(), 1u);
        // In the throw's frame the countdown is reset to the full interval, not the interval less
        // the overshoot.
        EXPECT_EQ(engine.spawnCountdown, FruitSliceEngine::throwInterval(difficulty));
        SeededRandom draws(21);
        const double a = draws.nextDouble();
        const double b = draws.nextDouble();
        const double c = draws.nextDouble();
        const double d = draws.nextDouble();
        const auto k = draws.nextInt(5);
        // x lies from 60 to 320, and vx points toward x = 190, scaled by 0.4 to 0.9. For example,
        // a = 0.5 gives x = 190 and vx = 0.
        const double x = 60 + 260 * a;
        const double vx = (190 - x) * (0.4 + 0.5 * b);
        // The launch speed lies from 540 to 680 upward, and one frame of gravity is applied before
        // the item moves.
        const double vy = -(540 + 140 * c) + 640 * kFrame;
        const TossItem& item = engine.items[0];
        EXPECT_DOUBLE_EQ(item.vx, vx);
        EXPECT_DOUBLE_EQ(item.vy, vy);
        EXPECT_DOUBLE_EQ(item.x, x + vx * kFrame);
        // The position advances with the already-updated velocity.
        EXPECT_DOUBLE_EQ(item.y, 524 + vy * kFrame);
        // The item is a bomb when the fourth draw falls below the difficulty's bomb probability.
        EXPECT_EQ(item.isBomb, d < FruitSliceEngine::bombProbability(difficulty));
        EXPECT_EQ(item.kind, k);
    }
}

TEST(FruitSliceEngineTest, ThrowsRiseAbout228To361Units) {
    struct Case {
        double speed, rise;
    };
    // With gravity 640, the peak rise is v² / 1280. For example, 680 gives 361.25 and 540 gives
    // 227.8.
    for (const Case& c : std::vector<Case>{{680, 361}, {540, 228}}) {
        FruitSliceEngine engine = quietSky();
        engine.items = {{190, 524, 0, -c.speed, false, 0, false}};
        double highest = 524;
        // The loop ends only when the engine removes the item after it falls past the bottom.
        while (!engine.items.empty()) {
            highest = std::min(highest, engine.items[0].y);
            engine.step(kFrame);
        }
        // The 6-unit tolerance covers the peak being sampled only once per frame.
        EXPECT_NEAR(524 - highest, c.rise, 6);
    }
}

TEST(FruitSliceEngineTest, ThreeFruitsFallingUncutEndTheGameAndBombsCostNothing) {
    FruitSliceEngine engine = quietSky();
    // Items at y 547.5 falling at 50 pass the bottom this frame. The falling fruit costs a life
    // and the falling bomb costs none.
    engine.items = {bomb(100, 547.5, 50), fruit(200, 547.5, 50), fruit(250, 547.5, -50)};
    engine.step(kFrame);
    EXPECT_EQ(engine.lives, 2);  // the fruit still rising stays
    ASSERT_EQ(engine.items.size(), 1u);
    EXPECT_EQ(engine.items[0].x, 250);
    engine.items = {fruit(100, 547.5, 50), bomb(150, 547.5, 50)};
    engine.step(kFrame);
    EXPECT_EQ(engine.lives, 1);
    EXPECT_FALSE(engine.gameOver);
    engine.items = {fruit(100, 547.5, 50)};
    engine.step(kFrame);
    EXPECT_EQ(engine.lives, 0);
    EXPECT_TRUE(engine.gameOver);
    // After the game ends, sliceAt cuts nothing and returns 0.
    EXPECT_EQ(engine.sliceAt(100, 100), 0);
}

TEST(FruitSliceEngineTest, ACutReaches34UnitsAndScores20AFruit) {
    struct Case {
        double x, y;
        int cut;
    };
    // Fruits at (100, 100) and (150, 100).
    for (const Case& c : std::vector<Case>{{100, 134, 1},
                                           {100, 134.1, 0},
                                           {125, 100, 2},
                                           {184, 100, 1},
                                           {-500, -500, 0},
                                           {900, 100, 0}}) {
        FruitSliceEngine engine = quietSky();
        engine.items = {fruit(100, 100), fruit(150, 100)};
        EXPECT_EQ(engine.sliceAt(c.x, c.y), c.cut) << c.x << " " << c.y;
        EXPECT_EQ(engine.score, 20 * c.cut);
        // The item list shrinks by the number cut, so cut fruits leave the list at once.
        EXPECT_EQ(engine.items.size(), static_cast<std::size_t>(2 - c.cut));
        // A cut fruit is gone: the same touch cuts nothing more.
        EXPECT_EQ(engine.sliceAt(c.x, c.y), 0);
    }
}

TEST(FruitSliceEngineTest, ABombCutEndsTheGameAndTheFruitsAfterItAreNotScored) {
    FruitSliceEngine engine = quietSky();
    // All three fruits lie about 7 units from (105, 105), but only the two listed before the bomb
    // are scored, for 40 points.
    engine.items = {fruit(100, 100, 0, 1), fruit(110, 100, 0, 2), bomb(105, 105), fruit(100, 110, 0, 3)};
    EXPECT_EQ(engine.sliceAt(105, 105), -1);
    EXPECT_TRUE(engine.gameOver);
    EXPECT_EQ(engine.score, 40);
    // The list still holds four entries after a bomb cut, and the fruit after the bomb is left
    // uncut.
    EXPECT_FALSE(engine.items[3].sliced);
    // Nothing moves, throws or cuts after the end.
    const double y = engine.items[3].y;
    engine.step(kFrame);
    EXPECT_EQ(engine.items[3].y, y);
    EXPECT_EQ(engine.sliceAt(100, 110), 0);
    EXPECT_EQ(engine.score, 40);
}

TEST(FruitSliceEngineTest, ALongFrameAdvancesOnly003Seconds) {
    FruitSliceEngine engine = quietSky();
    engine.items = {{100, 300, 10, -500, false, 0, false}};
    engine.step(0.5);
    // A 0.5 s frame is cut to 0.03 s: vy becomes -500 + 19.2 = -480.8 and x becomes 100.3.
    EXPECT_DOUBLE_EQ(engine.items[0].vy, -500 + 640 * 0.03);
    EXPECT_DOUBLE_EQ(engine.items[0].x, 100 + 10 * 0.03);
}

TEST(FruitSliceEngineTest, TheSameSeedRepeatsTheThrows) {
    auto toss = [](std::int64_t seed) {
        FruitSliceEngine engine(GameDifficulty::expert, seed);
        std::vector<double> throws;
        // The countdown only falls between throws and is reset upward on a throw, so a rise marks
        // a new throw.
        double countdown = engine.spawnCountdown;
        for (int i = 0; i < 400; ++i) {
            engine.step(kFrame);
            const bool thrown = engine.spawnCountdown > countdown;
            countdown = engine.spawnCountdown;
            if (thrown) {
                const TossItem& item = engine.items.back();
                throws.insert(throws.end(), {item.x, item.vx, item.vy, item.isBomb ? 1.0 : 0.0,
                                             static_cast<double>(item.kind)});
            }
        }
        return throws;
    };
    const std::vector<double> first = toss(606);
    // 400 frames are 6.4 s at expert difficulty, so at least five throws of five values each must
    // occur.
    EXPECT_GE(first.size(), 5u * 5);
    EXPECT_EQ(toss(606), first);
    EXPECT_NE(toss(607), first);
}

}  // namespace
}  // namespace tolvaren
