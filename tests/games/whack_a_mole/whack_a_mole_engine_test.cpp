// The whack-a-mole rules: the clock and its clamp, the spawn beat and the
// draws behind it, and the points of a whack.
#include "games/whack_a_mole/logic/whack_a_mole_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tolvaren {
namespace {

// The times (s) at which the field was dealt, stepping by `dt` for `seconds`.
std::vector<double> spawnTimes(WhackAMoleEngine& engine, double dt, double seconds) {
    // The spawn timer only counts down between spawns, so a step that leaves it higher than it was
    // before the step is taken as the step in which the field was dealt.
    std::vector<double> times;
    double t = 0;
    // Sums of 0.01 drift in floating point, so the margin stops the loop once t is within 1e-9 of
    // `seconds` instead of taking one extra step.
    while (t < seconds - 1e-9) {
        const double before = engine.spawnTimer();
        engine.step(dt);
        t += dt;
        if (engine.spawnTimer() > before) {
            // The time recorded is the end of the step that held the spawn, so it can be up to one
            // `dt` late; the callers allow 0.0101 for that.
            times.push_back(t);
        }
    }
    return times;
}

TEST(WhackAMoleEngineTest, TheDifficultySetsTheFieldTheBeatAndTheMoles) {
    struct Case {
        GameDifficulty difficulty;
        int size;
        double period;
        int moles;
    };
    // Hard and expert both use the 4 × 4 field, but only expert deals three moles per spawn.
    for (const Case c : {Case{GameDifficulty::easy, 3, 0.9, 2}, Case{GameDifficulty::normal, 3, 0.7, 2},
                         Case{GameDifficulty::hard, 4, 0.56, 2}, Case{GameDifficulty::expert, 4, 0.44, 3}}) {
        const WhackAMoleEngine engine(c.difficulty, 1);
        EXPECT_EQ(engine.size(), c.size);
        EXPECT_EQ(engine.holes().size(), static_cast<std::size_t>(c.size * c.size));
        // The periods are compared exactly, so the engine must return these very double values.
        EXPECT_EQ(WhackAMoleEngine::spawnPeriod(c.difficulty), c.period);
        EXPECT_EQ(WhackAMoleEngine::molesPerSpawn(c.difficulty), c.moles);
        // Every difficulty starts with the same 35 s.
        EXPECT_EQ(engine.timeLeft(), 35.0);
        EXPECT_TRUE(std::all_of(engine.holes().begin(), engine.holes().end(),
                                [](HoleContent h) { return h == HoleContent::empty; }));
    }
}

TEST(WhackAMoleEngineTest, TheFirstSpawnComesAfterAFifthOfASecondThenEveryPeriod) {
    WhackAMoleEngine engine(GameDifficulty::normal, 11);
    const std::vector<double> times = spawnTimes(engine, 0.01, 2.5);
    // The normal period of 0.7 s gives spawns at 0.2, 0.9, 1.6 and 2.3; the next would come at
    // 3.0, past 2.5, so there are exactly four.
    ASSERT_EQ(times.size(), 4u);
    const double expected[] = {0.2, 0.9, 1.6, 2.3};
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(times[i], expected[i], 0.0101) << i;
    }
    WhackAMoleEngine easy(GameDifficulty::easy, 11);
    // The easy period of 0.9 s gives 0.2, 1.1 and 2.0 before 2.1, so the third spawn lands at 2.0.
    const std::vector<double> easyTimes = spawnTimes(easy, 0.01, 2.1);
    ASSERT_EQ(easyTimes.size(), 3u);
    EXPECT_NEAR(easyTimes[2], 2.0, 0.0101);
}

TEST(WhackAMoleEngineTest, TheClockIsClampedPerStepAndStopsAtZero) {
    WhackAMoleEngine engine(GameDifficulty::normal, 3);
    engine.step(1.0);  // a long frame counts 0.05 s
    EXPECT_DOUBLE_EQ(engine.timeLeft(), 35.0 - 0.05);
    engine.step(0.0);  // and a short one 0.001 s
    // 35 − 0.05 − 0.001 leaves 34.949 s.
    EXPECT_DOUBLE_EQ(engine.timeLeft(), 35.0 - 0.051);
    int steps = 0;
    while (!engine.isOver() && steps < 2000) {
        engine.step(0.05);
        ++steps;
    }
    EXPECT_EQ(engine.timeLeft(), 0.0);
    // 34.949 / 0.05 is about 698.98, so 698 full steps leave about 0.049 s, and the 699th step
    // ends the game at exactly zero instead of going below it.
    EXPECT_EQ(steps, 699);
    const auto holes = engine.holes();
    const double timer = engine.spawnTimer();
    engine.step(0.05);
    EXPECT_EQ(engine.holes(), holes);
    // Once the time is up a step freezes both the holes and the spawn timer.
    EXPECT_EQ(engine.spawnTimer(), timer);
    // No whack once the time is up.
    const auto occupied =
        std::find_if(holes.begin(), holes.end(), [](HoleContent h) { return h != HoleContent::empty; });
    // This needs a mole, golden mole or bomb still standing when the clock runs out.
    ASSERT_NE(occupied, holes.end());
    EXPECT_EQ(engine.whack(static_cast<int>(occupied - holes.begin())), 0);
}

TEST(WhackAMoleEngineTest, EachMoleDrawsAHoleThenAKind) {
    for (const GameDifficulty difficulty : {GameDifficulty::normal, GameDifficulty::expert}) {
        WhackAMoleEngine engine(difficulty, 2026);
        engine.step(0.05);
        engine.step(0.05);
        engine.step(0.05);
        engine.step(0.05);
        engine.step(0.01);  // past 0.2 s: the first spawn
        // The same seed replays the engine's draws: each mole takes one hole draw and then one
        // kind draw, and nothing else draws before the first spawn.
        SeededRandom random(2026);
        const int size = engine.size();
        std::vector<HoleContent> expected(static_cast<std::size_t>(size * size), HoleContent::empty);
        for (int i = 0; i < WhackAMoleEngine::molesPerSpawn(difficulty); ++i) {
            const auto hole = static_cast<std::size_t>(random.nextInt(size * size));
            const double r = random.nextDouble();
            // A draw below 0.18 gives a bomb, a draw from 0.18 up to 0.36 gives a golden mole, and
            // anything higher gives a mole. A later mole on the same hole overwrites the earlier
            // one, so a spawn can show fewer moles than it deals.
            expected[hole] = r < 0.18 ? HoleContent::bomb : r < 0.36 ? HoleContent::goldenMole : HoleContent::mole;
        }
        EXPECT_EQ(engine.holes(), expected);
    }
}

TEST(WhackAMoleEngineTest, TheSameSeedSpawnsTheSameWhateverIsWhacked) {
    WhackAMoleEngine tapped(GameDifficulty::expert, 77);
    WhackAMoleEngine idle(GameDifficulty::expert, 77);
    int spawns = 0;
    for (int i = 0; i < 400; ++i) {
        const double before = tapped.spawnTimer();
        tapped.step(0.016);
        idle.step(0.016);
        if (tapped.spawnTimer() > before) {
            ++spawns;
            // Tapped has emptied every hole and idle has not, so equal fields at each spawn mean
            // the deal depends only on the draws and not on what was left.
            EXPECT_EQ(tapped.holes(), idle.holes());
            const auto n = std::count_if(tapped.holes().begin(), tapped.holes().end(),
                                         [](HoleContent h) { return h != HoleContent::empty; });
            // Expert deals three moles, but repeated holes can merge them into as few as one.
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 3);
            for (int hole = 0; hole < 16; ++hole) {
                tapped.whack(hole);
            }
        }
    }
    // 400 × 0.016 = 6.4 s; with a first spawn at 0.2 s and then one every 0.44 s, that gives about
    // fifteen spawns.
    EXPECT_GT(spawns, 10);
    // Whacking every hole, bombs included, moves tapped's score away from idle's untouched 0.
    EXPECT_NE(tapped.score(), idle.score());
}

TEST(WhackAMoleEngineTest, AWhackScoresItsHoleOnceAndTheScoreStaysAtLeastZero) {
    WhackAMoleEngine engine(GameDifficulty::normal, 5);
    EXPECT_EQ(engine.whack(4), 0);  // empty
    EXPECT_EQ(engine.whack(-1), 0);
    // On the 3 × 3 field the valid holes are 0 to 8, so 9 is the first index out of range.
    EXPECT_EQ(engine.whack(9), 0);  // outside the 3 × 3 field
    engine.setHole(0, HoleContent::bomb);
    EXPECT_EQ(engine.whack(0), -30);  // returned even at a score of 0
    // The score is floored at zero even though the whack reports the full −30.
    EXPECT_EQ(engine.score(), 0);
    engine.setHole(1, HoleContent::mole);
    EXPECT_EQ(engine.whack(1), 20);
    EXPECT_EQ(engine.whack(1), 0);  // already empty
    EXPECT_EQ(engine.holes()[1], HoleContent::empty);
    engine.setHole(2, HoleContent::goldenMole);
    EXPECT_EQ(engine.whack(2), 50);
    // A mole's 20 plus a golden mole's 50 gives 70; the bomb that follows takes it to 40.
    EXPECT_EQ(engine.score(), 70);
    engine.setHole(3, HoleContent::bomb);
    EXPECT_EQ(engine.whack(3), -30);
    EXPECT_EQ(engine.score(), 40);
}

}  // namespace
}  // namespace tolvaren
