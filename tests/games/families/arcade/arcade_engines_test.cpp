// The ball rally, lane dodge, target aim and timing tap rules without a
// window: serves, returns and points of the rally; steps, hits and spawns of
// the lanes; the strict distance bands and the wind of the aim; hits, perfect
// hits and misses of the timing bar; and the same game from the same seed.
#include "arcade_families_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvaren {
namespace {

using testing::aimRecord;
using testing::laneRecord;
using testing::rallyRecord;
using testing::timingRecord;

// ---- ball rally -----------------------------------------------------------------

// Steps until a side wins a point or `limit` steps passed; returns the steps.
int stepUntilPoint(BallRallyEngine& engine, int limit = 2000) {
    // Takes the total points before stepping, so a point to either side ends the wait.
    const int before = engine.playerPoints() + engine.aiPoints();
    for (int i = 1; i <= limit; ++i) {
        engine.step();
        if (engine.playerPoints() + engine.aiPoints() != before || engine.won() || engine.lost()) {
            return i;
        }
    }
    // Returning limit means no point came within that many steps.
    return limit;
}

TEST(BallRallyEngineTest, ServesGoToThePlayerAfterItsPointsAndAwayAfterTheComputers) {
    BallRallyEngine engine(rallyRecord(), 7);
    EXPECT_GT(engine.vy(), 0) << "the first serve comes to the player";
    EXPECT_DOUBLE_EQ(engine.ballX(), 160);
    EXPECT_DOUBLE_EQ(engine.ballY(), 210);
    EXPECT_NEAR(std::hypot(engine.vx(), engine.vy()), 240.0, 1e-9);
    // The serve leaves (160, 210) at speed 240, within 0.4 radians of straight down: |vx| ≤ 240 ×
    // sin(0.4), about 93.
    EXPECT_LE(std::abs(engine.vx()), std::sin(0.4) * 240.0 + 1e-9);

    // The computer misses a ball leaving at the top: the player's point.
    engine.setBall(300, 40, 0, -300);
    engine.setAiX(38);
    stepUntilPoint(engine);
    ASSERT_EQ(engine.playerPoints(), 1);
    // A point is worth 150.
    EXPECT_EQ(engine.score(), 150);
    EXPECT_GT(engine.vy(), 0);
    // After the player's point, the next serve starts again from y 210 and goes down to the
    // player.
    EXPECT_DOUBLE_EQ(engine.ballY(), 210);

    // The player misses: the computer's point, and the serve goes up.
    engine.movePlayer(38);
    // The ball at x 300 heads down while the player's paddle sits at 38.
    engine.setBall(300, 410, 0, 300);
    stepUntilPoint(engine);
    ASSERT_EQ(engine.aiPoints(), 1);
    EXPECT_LT(engine.vy(), 0);
    // The computer's point leaves the player's score at 150.
    EXPECT_EQ(engine.score(), 150);
}

TEST(BallRallyEngineTest, ThePaddleReturnsByWhereTheBallMeetsIt) {
    // offset is the ball's distance from the paddle centre at 160, and vx = offset / 38 × 220, so
    // 19 gives 110 and 48 gives about 277.9; 48 still hits and 49 misses.
    const struct {
        double offset;
        bool hit;
        double vx;
    } cases[] = {{0, true, 0}, {19, true, 110}, {-38, true, -220}, {48, true, 48.0 / 38 * 220}, {49, false, 0},
                 {-49, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        BallRallyEngine engine(rallyRecord(), 3);
        engine.movePlayer(160);
        engine.setBall(160 + c.offset, 382, 0, 300);
        engine.step();
        if (c.hit) {
            // A return places the ball at y 386 and turns vy 300 into −312, 1.04 times as fast.
            EXPECT_DOUBLE_EQ(engine.ballY(), 386);
            EXPECT_DOUBLE_EQ(engine.vy(), -312);
            EXPECT_NEAR(engine.vx(), c.vx, 1e-9);
            // A return scores 25.
            EXPECT_EQ(engine.score(), 25);
        } else {
            EXPECT_GT(engine.vy(), 0);
            EXPECT_EQ(engine.score(), 0);
        }
    }
    // A return never leaves faster than 420 upwards, nor 420 downwards.
    BallRallyEngine fast(rallyRecord(), 3);
    fast.setBall(160, 380, 0, 415);
    fast.step();
    // 415 × 1.04 = 431.6 is capped at 420, and the same cap holds for the computer's return
    // downwards.
    EXPECT_DOUBLE_EQ(fast.vy(), -420);
    fast.setAiX(160);
    fast.setBall(160, 38, 0, -415);
    fast.step();
    EXPECT_DOUBLE_EQ(fast.vy(), 420);
}

TEST(BallRallyEngineTest, AFiveNilWinWithTheComputerMissingEveryFirstReturnScores875) {
    BallRallyEngine engine(rallyRecord(), 11);
    for (int i = 0; i < 20000 && !engine.won() && !engine.lost(); ++i) {
        engine.movePlayer(engine.ballX());
        if (engine.vy() < 0) {
            // While the ball goes up, the computer's paddle is put on the far side from the ball,
            // so it misses.
            engine.setAiX(engine.ballX() < 160 ? 282 : 38);
        }
        engine.step();
    }
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.playerPoints(), 5);
    EXPECT_EQ(engine.aiPoints(), 0);
    // 875 = 5 points × 150 plus 5 returns × 25: each serve comes to the player, who returns it
    // once before the computer misses.
    EXPECT_EQ(engine.score(), 875);
    // Nothing moves after the end.
    const double y = engine.ballY();
    engine.step();
    EXPECT_EQ(engine.ballY(), y);
}

TEST(BallRallyEngineTest, TheLevelScalesTheServeAndTheComputerMovesAtItsShare) {
    const BallRallyConfig scaled = BallRallyView::scaledConfig(rallyRecord(240.0), 30);
    // 414 is 240 × (1 + 0.025 × 29) at level 30; the point target stays 5.
    EXPECT_DOUBLE_EQ(scaled.ballSpeed, 414.0);
    EXPECT_EQ(scaled.targetPoints, 5);
    BallRallyEngine engine(scaled, 5);
    EXPECT_NEAR(std::hypot(engine.vx(), engine.vy()), 414.0, 1e-9);

    BallRallyEngine follow(rallyRecord(250.0), 5);
    follow.setAiX(160);
    follow.setBall(300, 210, 0, -10);
    follow.step();
    // The computer moves towards the ball at 0.62 of the ball speed: 250 × 0.62 × 0.016 = 2.48 in
    // one step.
    EXPECT_NEAR(follow.aiX(), 160 + 250.0 * 0.62 * 0.016, 1e-9);
    follow.movePlayer(-50);
    // The player's paddle centre is clamped to the range 38 to 282.
    EXPECT_DOUBLE_EQ(follow.playerX(), 38);
    follow.movePlayer(999);
    EXPECT_DOUBLE_EQ(follow.playerX(), 282);
}

// ---- lane dodge -----------------------------------------------------------------

TEST(LaneDodgeEngineTest, ABonusCaughtScoresSeventyAndTheThirdHazardLosesWithoutPoints) {
    // With four lanes the player starts on lane 2.
    LaneDodgeEngine engine(laneRecord(4, 600), 9);
    EXPECT_EQ(engine.playerLane(), 2);
    engine.setObstacles({{2, 6, true}});
    engine.step();
    // 70 is the step's 10 plus 60 for the bonus; the empty steps further down score 10 each.
    EXPECT_EQ(engine.score(), 70);
    EXPECT_TRUE(engine.obstacles().empty()) << "collected, and no item on an odd tick";

    for (int hit = 1; hit <= 3; ++hit) {
        std::vector<LaneObstacle> items = engine.obstacles();
        // A hazard placed on row 6 of the player's lane hits on the next step.
        items.push_back({engine.playerLane(), 6, false});
        engine.setObstacles(items);
        const int before = engine.score();
        engine.step();
        EXPECT_EQ(engine.lives(), 3 - hit);
        EXPECT_EQ(engine.lost(), hit == 3);
        // A hit costs a life but the step still scores 10, except for the third hit, which loses
        // and scores nothing.
        EXPECT_EQ(engine.score(), hit == 3 ? before : before + 10);
    }
    // The losing tick (4, even) still lets an item enter; then nothing moves.
    EXPECT_EQ(engine.tick(), 4);
    ASSERT_FALSE(engine.obstacles().empty());
    EXPECT_EQ(engine.obstacles().back().distance, 0);
    const auto items = engine.obstacles().size();
    engine.step();
    engine.moveLeft();
    EXPECT_EQ(engine.tick(), 4);
    EXPECT_EQ(engine.obstacles().size(), items);
    // After the loss, steps and moves change nothing.
    EXPECT_EQ(engine.playerLane(), 2);
}

TEST(LaneDodgeEngineTest, TheFirstItemEntersOnTickTwoAndReachesRowSevenOnTickNine) {
    LaneDodgeEngine engine(laneRecord(5, 600), 21);
    engine.step();
    EXPECT_TRUE(engine.obstacles().empty());
    engine.step();
    ASSERT_EQ(engine.obstacles().size(), 1u);
    const LaneObstacle first = engine.obstacles().front();
    EXPECT_EQ(first.distance, 0);
    // Stand beside it.
    engine.setLane(first.lane == 0 ? 1 : 0);
    for (int tick = 3; tick <= 9; ++tick) {
        engine.step();
    }
    // Items move one row per tick: an item entered at row 0 on tick 2 is on row 7 on tick 9.
    EXPECT_EQ(engine.obstacles().front().distance, 7);
    EXPECT_EQ(engine.obstacles().front().lane, first.lane);
    // Moving into its lane on row 7 neither hits nor collects it.
    engine.setLane(first.lane);
    engine.step();
    // Ten steps at 10 each give 100 with no hit.
    EXPECT_EQ(engine.lives(), 3);
    EXPECT_EQ(engine.score(), 100);
    for (const LaneObstacle& item : engine.obstacles()) {
        // The item on row 7 is gone after the step.
        EXPECT_LT(item.distance, 7);
    }
}

TEST(LaneDodgeEngineTest, LaneChangesStopAtTheEdgesAndTheGameWinsAtTheTarget) {
    LaneDodgeEngine engine(laneRecord(3, 100), 4);
    EXPECT_EQ(engine.playerLane(), 1);
    engine.moveLeft();
    engine.moveLeft();
    EXPECT_EQ(engine.playerLane(), 0);
    engine.setLane(9);
    // setLane clamps to the range 0 to 2, and moves stop at the edges.
    EXPECT_EQ(engine.playerLane(), 2);
    engine.moveRight();
    EXPECT_EQ(engine.playerLane(), 2);
    for (int i = 0; i < 9; ++i) {
        // Clearing the field before each step keeps any item from hitting.
        engine.setObstacles({});
        engine.step();
    }
    EXPECT_FALSE(engine.won());
    engine.setObstacles({});
    engine.step();
    // The tenth step reaches 100 and wins.
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.score(), 100);
    // 1992 is 600 × (1 + 0.08 × 29); the tick period stays as given.
    EXPECT_EQ(LaneDodgeView::scaledConfig(laneRecord(4, 600), 30).targetScore, 1992);
    EXPECT_EQ(LaneDodgeView::scaledConfig(laneRecord(4, 600, false, 300), 30).tickMs, 300);

    engine.reset();
    EXPECT_EQ(engine.tick(), 0);
    EXPECT_EQ(engine.lives(), 3);
    EXPECT_EQ(engine.playerLane(), 1);
    EXPECT_TRUE(engine.obstacles().empty());
}

TEST(LaneDodgeEngineTest, CollectModeMakesMostItemsBonuses) {
    for (const bool collect : {false, true}) {
        LaneDodgeEngine engine(laneRecord(4, 100000, collect), 33);
        int bonuses = 0;
        int items = 0;
        for (int i = 0; i < 2000; ++i) {
            // Standing on lane 3 and emptying the field each step mean the only item after a step
            // is the one that just entered.
            engine.setLane(3);
            engine.setObstacles({});
            engine.step();
            if (!engine.obstacles().empty()) {
                ++items;
                bonuses += engine.obstacles().back().isBonus ? 1 : 0;
            }
        }
        // Items enter only on even ticks, so 2000 steps give 1000 items.
        ASSERT_EQ(items, 1000);
        // About 72 in 100 items are bonuses in collect mode and about 30 otherwise, within 0.05.
        EXPECT_NEAR(bonuses / 1000.0, collect ? 0.72 : 0.30, 0.05) << collect;
    }
}

// ---- target aim -----------------------------------------------------------------

TEST(TargetAimEngineTest, DistanceBandsAreStrict) {
    // Each band includes its lower edge and excludes its upper one: under 0.06 scores 200, under
    // 0.13 scores 120, under 0.22 scores 60, and 0.22 or more scores nothing.
    const struct {
        double distance;
        int points;
    } cases[] = {{0.0, 200}, {0.0599, 200}, {0.06, 120}, {0.1299, 120}, {0.13, 60}, {0.2199, 60}, {0.22, 0}, {0.5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TargetAimEngine::pointsAt(c.distance), c.points) << c.distance;
    }
    TargetAimEngine engine(aimRecord(), 1);
    engine.setTarget(0.5, 0.25, 0.0);
    EXPECT_EQ(engine.shoot(0.5, 0.5), 0) << "0.25 away";
    engine.setTarget(0.5, 0.5, 0.0);
    EXPECT_EQ(engine.shoot(0.5, 0.375), 120) << "0.125 away";
    engine.setTarget(0.5, 0.5, 0.0);
    EXPECT_EQ(engine.shoot(0.5, 0.3125), 60) << "0.1875 away";
}

TEST(TargetAimEngineTest, TheWindShiftsTheShotAndTheFieldClampsIt) {
    TargetAimEngine engine(aimRecord(), 2);
    EXPECT_EQ(engine.shotsLeft(), 8);
    EXPECT_FALSE(engine.lastHitX().has_value());
    engine.setTarget(0.75, 0.5, 0.05);
    // The wind adds to the shot's x, so 0.7 + 0.05 lands on the target at 0.75.
    EXPECT_EQ(engine.shoot(0.7, 0.5), 200);
    EXPECT_DOUBLE_EQ(*engine.lastHitX(), 0.75);
    engine.setTarget(0.8, 0.5, 0.05);
    engine.shoot(1.0, 1.4);
    // The landing point of 1.05 and 1.4 is clamped into the field at 1.0 on both axes.
    EXPECT_DOUBLE_EQ(*engine.lastHitX(), 1.0);
    EXPECT_DOUBLE_EQ(*engine.lastHitY(), 1.0);
    // Each shot uses one of the 8 shots.
    EXPECT_EQ(engine.shotsLeft(), 6);
    // A new target and wind within their ranges after each shot that goes on.
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(engine.targetX(), 0.2);
        EXPECT_LE(engine.targetX(), 0.8);
        EXPECT_GE(engine.targetY(), 0.2);
        EXPECT_LE(engine.targetY(), 0.65);
        EXPECT_LE(std::abs(engine.wind()), 0.06);
        engine.shoot(0, 0);
    }
}

TEST(TargetAimEngineTest, TheShotReachingTheGoalWinsEvenWhenItIsTheLast) {
    TargetAimEngine win(aimRecord(2, 400), 3);
    win.setTarget(0.5, 0.5, 0);
    EXPECT_EQ(win.shoot(0.5, 0.5), 200);
    win.setTarget(0.4, 0.4, 0);
    EXPECT_EQ(win.shoot(0.4, 0.4), 200);
    EXPECT_TRUE(win.won());
    EXPECT_FALSE(win.lost());
    EXPECT_DOUBLE_EQ(win.targetX(), 0.4) << "no new target at the end";
    // Shots after the win score nothing and leave the score at 400.
    EXPECT_EQ(win.shoot(0.4, 0.4), 0);
    EXPECT_EQ(win.score(), 400);

    TargetAimEngine lose(aimRecord(2, 401), 3);
    lose.setTarget(0.5, 0.5, 0);
    lose.shoot(0.5, 0.5);
    lose.setTarget(0.5, 0.5, 0);
    lose.shoot(0.5, 0.5);
    // Two hits of 200 make at most 400, one short of 401, so the last shot loses.
    EXPECT_TRUE(lose.lost());
    EXPECT_EQ(lose.shotsLeft(), 0);
    // 1624 is 700 × (1 + 0.06 × 22).
    EXPECT_EQ(TargetAimView::scaledConfig(aimRecord(8, 700), 23).targetScore, 1624);
}

TEST(TargetAimEngineTest, WindTexts) {
    // The text is the wind in hundredths, rounded: under 0.005 either way it reads 0, and
    // otherwise it shows an arrow for the side and a signed number.
    const struct {
        double wind;
        const char* text;
    } cases[] = {{0.0, "0"}, {0.004, "0"}, {-0.0049, "0"}, {0.03, "\u2192 +3"}, {-0.03, "\u2190 -3"},
                 {-0.04, "\u2190 -4"}, {0.06, "\u2192 +6"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TargetAimEngine::windText(c.wind), c.text) << c.wind;
    }
}

// ---- timing tap -----------------------------------------------------------------

TEST(TimingTapEngineTest, EdgeAndPerfectHitsScoreByTheStreak) {
    TimingTapEngine engine(timingRecord(5000, 1.0, 0.25), 5);
    // The zone is 0.25 wide, so its half width is 0.125.
    const double half = 0.125;
    engine.setZoneCenter(0);
    engine.setCursor(half);
    EXPECT_TRUE(engine.tap());
    EXPECT_EQ(engine.score(), 95) << "an edge hit: 80 + 15";
    engine.setZoneCenter(0);
    engine.setCursor(half * 0.35);
    EXPECT_TRUE(engine.tap());
    EXPECT_EQ(engine.score(), 95 + 150) << "perfect at 0.35 of the half width: 120 + 30";
    engine.setZoneCenter(0);
    engine.setCursor(half * 0.35 + 1e-9);
    EXPECT_TRUE(engine.tap());
    // Just past 0.35 of the half width the hit is no longer perfect: 80 plus 45 for a streak of 3.
    EXPECT_EQ(engine.score(), 95 + 150 + 125);
    const double zone = engine.zoneCenter();
    engine.setCursor(zone < 0.5 ? 1.0 : 0.0);
    // The far end of the bar lies outside the zone wherever the zone is.
    EXPECT_FALSE(engine.tap());
    EXPECT_EQ(engine.streak(), 0);
    EXPECT_EQ(engine.lives(), 2);
    EXPECT_EQ(engine.zoneCenter(), zone) << "a miss leaves the zone";
    // taps counts misses as well as hits.
    EXPECT_EQ(engine.taps(), 4);
}

TEST(TimingTapEngineTest, FivePerfectHitsTotal825AndTheThirdMissLoses) {
    TimingTapEngine engine(timingRecord(5000), 8);
    for (int i = 0; i < 5; ++i) {
        engine.setCursor(engine.zoneCenter());
        EXPECT_TRUE(engine.tap());
        EXPECT_GE(engine.zoneCenter(), 0.2);
        EXPECT_LE(engine.zoneCenter(), 0.8);
    }
    // 825 = 5 × 120 plus 15 × (1 + 2 + 3 + 4 + 5).
    EXPECT_EQ(engine.score(), 825);
    EXPECT_EQ(engine.streak(), 5);

    TimingTapEngine misses(timingRecord(5000), 8);
    for (int i = 0; i < 3; ++i) {
        misses.setCursor(misses.zoneCenter() < 0.5 ? 1.0 : 0.0);
        EXPECT_FALSE(misses.tap());
        // Miss, hit, miss, miss: the hit in between gives no life back, so the third miss loses.
        EXPECT_EQ(misses.lost(), i == 2);
        if (i == 0) {
            misses.setCursor(misses.zoneCenter());
            EXPECT_TRUE(misses.tap());
        }
    }
    EXPECT_EQ(misses.lives(), 0);
    EXPECT_FALSE(misses.tap());
    // A tap after the loss is refused and not counted.
    EXPECT_EQ(misses.taps(), 4);
}

TEST(TimingTapEngineTest, TheCursorBouncesAtBothEndsFasterWithTheStreak) {
    TimingTapEngine engine(timingRecord(5000, 1.0, 0.22), 2);
    engine.tick();
    // At speed 1.0, one tick moves the cursor 0.016.
    EXPECT_DOUBLE_EQ(engine.cursor(), 0.016);
    for (int i = 0; i < 70; ++i) {
        engine.tick();
        EXPECT_GE(engine.cursor(), 0.0);
        EXPECT_LE(engine.cursor(), 1.0);
    }
    // Over 71 ticks the cursor reached 1.0 after about 63 ticks and turned back.
    EXPECT_EQ(engine.direction(), -1);
    engine.setCursor(engine.zoneCenter());
    engine.tap();
    const double before = engine.cursor();
    engine.tick();
    // With a streak of 1 the cursor runs 1.05 times as fast, 0.0168 per tick.
    EXPECT_NEAR(before - engine.cursor(), (1.0 + 0.05) * 0.016, 1e-12);
    for (int i = 0; i < 200; ++i) {
        engine.tick();
    }
    EXPECT_GE(engine.cursor(), 0.0);
    const TimingTapConfig scaled = TimingTapView::scaledConfig(timingRecord(650, 1.0), 30);
    // 1.58 is 1.0 × (1 + 0.02 × 29), and 1781 is 650 × (1 + 0.06 × 29).
    EXPECT_DOUBLE_EQ(scaled.baseSpeed, 1.58);
    EXPECT_EQ(scaled.targetScore, 1781);
    engine.reset();
    EXPECT_EQ(engine.cursor(), 0.0);
    EXPECT_EQ(engine.direction(), 1);
    // Reset puts the cursor at 0 moving right and brings the zone back to the middle.
    EXPECT_EQ(engine.zoneCenter(), 0.5);
}

// ---- the same seed, the same game --------------------------------------------------

TEST(ArcadeEnginesTest, TheSameSeedAndInputsGiveTheSameGame) {
    auto rally = [](std::uint64_t seed) {
        BallRallyEngine engine(rallyRecord(), seed);
        std::vector<double> trace;
        for (int i = 0; i < 3000; ++i) {
            engine.movePlayer(160 + 100 * std::sin(i * 0.01));
            engine.step();
            // Folds the ball position and the score into one number per step, so any difference
            // between games shows in the trace.
            trace.push_back(engine.ballX() + engine.ballY() * 1000 + engine.score() * 1e6);
        }
        return trace;
    };
    EXPECT_EQ(rally(42), rally(42));
    // A neighbouring seed gives a different game.
    EXPECT_NE(rally(42), rally(43));

    auto lanes = [](std::uint64_t seed) {
        LaneDodgeEngine engine(laneRecord(5, 100000, true), seed);
        std::vector<int> trace;
        for (int i = 0; i < 400; ++i) {
            engine.setLane(i % 5);
            engine.step();
            // lane × 100 + distance × 2 + the bonus flag keeps each item's fields apart in one
            // number.
            for (const LaneObstacle& item : engine.obstacles()) {
                trace.push_back(item.lane * 100 + item.distance * 2 + (item.isBonus ? 1 : 0));
            }
            trace.push_back(engine.score());
        }
        return trace;
    };
    EXPECT_EQ(lanes(5), lanes(5));
    EXPECT_NE(lanes(5), lanes(6));

    auto aim = [](std::uint64_t seed) {
        TargetAimEngine engine(aimRecord(10, 100000), seed);
        std::vector<double> trace;
        for (int i = 0; i < 10; ++i) {
            // The shots are fixed, so only the drawn targets and winds differ between seeds.
            trace.push_back(engine.shoot(0.5, 0.4));
            trace.push_back(engine.targetX() + engine.wind());
        }
        return trace;
    };
    EXPECT_EQ(aim(8), aim(8));
    EXPECT_NE(aim(8), aim(9));

    auto timing = [](std::uint64_t seed) {
        TimingTapEngine engine(timingRecord(100000), seed);
        std::vector<double> trace;
        for (int i = 0; i < 600 && !engine.lost(); ++i) {
            engine.tick();
            // Taps come only inside the zone, so the trace is made of the zones drawn after each
            // hit.
            if (engine.inZone()) {
                engine.tap();
                trace.push_back(engine.zoneCenter());
            }
        }
        trace.push_back(engine.score());
        return trace;
    };
    EXPECT_EQ(timing(3), timing(3));
    EXPECT_NE(timing(3), timing(4));
}

}  // namespace
}  // namespace tolvaren
