/*
 * Tests the racing engine: a car in one of three lanes, starting in lane 1, and rival cars spawned
 * from seeded draws above the view. It checks that a crash happens when a rival in the car's lane
 * comes within 54 units. Speed starts at a value set by the difficulty and grows by 10 per second
 * up to 680. The score is the distance over 8, and a step is cut to 0.03 s.
 */
#include "games/mini_racing/logic/mini_racing_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

constexpr double kFrame = 0.016;

// The spawn countdown is pushed far into the future, so no rival appears unless a test places one.
MiniRacingEngine emptyRoad(GameDifficulty difficulty = GameDifficulty::normal) {
    MiniRacingEngine engine(difficulty, 3);
    engine.spawnCountdown = 1e9;
    return engine;
}

TEST(MiniRacingEngineTest, TheFirstRivalComesAfter06SecondsAboveTheView) {
    MiniRacingEngine engine(GameDifficulty::normal, 8);
    EXPECT_EQ(engine.lane, 1);
    // 37 frames take 0.592 s, short of the 0.6 s spawn time. The 38th frame reaches 0.608 s and
    // spawns the first rival.
    for (int i = 0; i < 37; ++i) {  // 0.592 s
        engine.step(kFrame);
    }
    EXPECT_TRUE(engine.rivals.empty());
    engine.step(kFrame);
    ASSERT_EQ(engine.rivals.size(), 1u);
    SeededRandom draws(8);
    // A spawn draws, in order, the lane, the colour and a fraction. A generator with the same seed
    // repeats them in that order.
    EXPECT_EQ(engine.rivals[0].lane, draws.nextInt(3));
    EXPECT_EQ(engine.rivals[0].colour, draws.nextInt(5));
    // The rival starts at y −62 and moves with the road in the same step that spawns it.
    EXPECT_DOUBLE_EQ(engine.rivals[0].y, -62 + engine.speed() * kFrame);
    const double f = draws.nextDouble();
    // The wait is chosen so that the next rival comes about (0.72 + 0.45·f) × 280 road units
    // later, which is 201.6 to 327.6 units.
    EXPECT_DOUBLE_EQ(engine.spawnCountdown, (0.72 + 0.45 * f) * 280 / engine.speed());
}

TEST(MiniRacingEngineTest, LaneChangesClampToTheRoad) {
    struct Case {
        std::vector<int> moves;
        int lane;
    };
    for (const Case& c : std::vector<Case>{{{-1}, 0}, {{-1, -1}, 0}, {{-1, -1, -1}, 0}, {{1, 1}, 2}, {{1, -1, 1}, 2}}) {
        MiniRacingEngine engine = emptyRoad();
        for (int move : c.moves) {
            engine.moveLane(move);
        }
        EXPECT_EQ(engine.lane, c.lane);
    }
    MiniRacingEngine engine = emptyRoad();
    for (const auto& [to, lane] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {-4, 0}, {7, 2}, {1, 1}}) {
        engine.setLane(to);
        EXPECT_EQ(engine.lane, lane) << to;
    }
}

TEST(MiniRacingEngineTest, ARivalInTheLaneWithin54OfTheCarCrashesIt) {
    struct Case {
        int lane;
        double y;  // before the step, which moves it 0.28 (a step of 0.001 s)
        bool crash;
    };
    // The car sits at y 416. In the car's lane a crash happens when the rival's y, after its 0.28
    // move, is less than 54 from 416 on either side. Rivals in the other lanes never crash it.
    for (const Case& c : std::vector<Case>{{1, 362.0, true},   // 362.28: 53.72 above
                                           {1, 361.6, false},  // 361.88: 54.12 above
                                           {1, 469.5, true},   // 469.78: 53.78 below
                                           {1, 470, false},
                                           {0, 416, false},
                                           {2, 416, false}}) {
        MiniRacingEngine engine = emptyRoad();
        engine.rivals = {{c.lane, c.y, 0}};
        engine.step(0.001);
        EXPECT_EQ(engine.gameOver, c.crash) << c.lane << " " << c.y;
    }
    // Steering into a rival alongside crashes too.
    MiniRacingEngine engine = emptyRoad();
    // The rival runs alongside in lane 0. Steering into that lane crashes on the next step.
    engine.rivals = {{0, 416, 2}};
    engine.step(kFrame);
    ASSERT_FALSE(engine.gameOver);
    engine.moveLane(-1);
    engine.step(kFrame);
    EXPECT_TRUE(engine.gameOver);
    // After the crash nothing moves and the lane stays.
    const double distance = engine.distance;
    engine.step(kFrame);
    engine.moveLane(1);
    engine.setLane(2);
    EXPECT_EQ(engine.distance, distance);
    EXPECT_EQ(engine.lane, 0);
}

TEST(MiniRacingEngineTest, TheSpeedGrowsBy10ASecondUpTo680) {
    struct Case {
        GameDifficulty difficulty;
        double start, capSeconds;
    };
    for (const Case& c : std::vector<Case>{{GameDifficulty::easy, 220, 46},
                                           {GameDifficulty::normal, 280, 40},
                                           {GameDifficulty::hard, 340, 34},
                                           {GameDifficulty::expert, 410, 27}}) {
        MiniRacingEngine engine = emptyRoad(c.difficulty);
        EXPECT_EQ(engine.speed(), c.start);
        // The speed reaches its cap after (680 − start) / 10 seconds, which is 40 s at normal.
        // That is about 2500 frames, and one frame fewer leaves the speed just under 680. Three
        // more frames reach 680, and the speed stays there.
        const int before = static_cast<int>(std::floor(c.capSeconds / kFrame)) - 1;
        for (int i = 0; i < before; ++i) {
            engine.step(kFrame);
        }
        EXPECT_LT(engine.speed(), 680);
        for (int i = 0; i < 3; ++i) {
            engine.step(kFrame);
        }
        EXPECT_EQ(engine.speed(), 680);
    }
}

TEST(MiniRacingEngineTest, TheScoreIsTheDistanceOverEight) {
    MiniRacingEngine engine = emptyRoad();
    for (int i = 0; i < 100; ++i) {
        engine.step(kFrame);
        EXPECT_EQ(engine.score(), static_cast<int>(std::floor(engine.distance / 8)));
    }
    engine.step(0.5);  // counts as 0.03 s
    EXPECT_EQ(engine.score(), static_cast<int>(std::floor(engine.distance / 8)));
    // After 100 frames and a clamped 0.03 s, the speed is 280 + 10 × 1.63 = 296.3.
    EXPECT_NEAR(engine.speed(), 280 + 10 * (100 * kFrame + 0.03), 1e-9);
}

TEST(MiniRacingEngineTest, RivalsFollow2016To3276UnitsApartAndRepeatWithTheSeed) {
    auto drive = [](std::int64_t seed) {
        MiniRacingEngine engine(GameDifficulty::expert, seed);
        std::vector<int> traffic;
        std::vector<double> gaps;
        for (int i = 0; i < 1500 && !engine.gameOver; ++i) {
            engine.step(kFrame);
            // Dodge: take a lane with no rival near the car.
            for (int lane : {engine.lane, 0, 1, 2}) {
                bool clear = true;
                for (const RivalCar& rival : engine.rivals) {
                    clear = clear && !(rival.lane == lane && rival.y > 300 && rival.y < 480);
                }
                if (clear) {
                    engine.setLane(lane);
                    break;
                }
            }
        }
        for (const RivalCar& rival : engine.rivals) {
            traffic.push_back(rival.lane);
            traffic.push_back(rival.colour);
            gaps.push_back(rival.y);
        }
        for (std::size_t i = 1; i < gaps.size(); ++i) {
            // The rivals are listed in spawn order, each one further up the road. Their gaps must
            // stay within the spawn range, allowing 12 units either way.
            EXPECT_GE(gaps[i - 1] - gaps[i], 201.6 - 12);
            EXPECT_LE(gaps[i - 1] - gaps[i], 327.6 + 12);
        }
        traffic.push_back(static_cast<int>(engine.distance));
        return traffic;
    };
    const std::vector<int> first = drive(5150);
    EXPECT_GE(first.size(), 3u);
    EXPECT_EQ(drive(5150), first);
    // The same seed repeats the lanes, colours and distance, while the next seed does not.
    EXPECT_NE(drive(5151), first);
}

}  // namespace
}  // namespace tolvaren
