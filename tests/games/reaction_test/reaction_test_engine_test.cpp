// The reaction test rules: the phases of a round, the measured times, the
// average and score, and the waits by difficulty.
#include "games/reaction_test/logic/reaction_test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;

// One measured round: armed, green at `greenAt`, tapped `reactionMicros` later.
void round(ReactionTestEngine& engine, std::int64_t greenAt, std::int64_t reactionMicros) {
    // The tap 1 ms before the green arms the round, moving the engine to waitingRed.
    engine.handleTap(greenAt - 1000);
    engine.triggerGreen(greenAt);
    engine.handleTap(greenAt + reactionMicros);
}

TEST(ReactionTestEngineTest, ARoundRunsFromTheArmingTapToTheMeasuredTime) {
    ReactionTestEngine engine(GameDifficulty::normal, 5);
    EXPECT_EQ(engine.phase(), ReactionPhase::idle);
    // triggerGreen is ignored unless the phase is waitingRed.
    engine.triggerGreen(100);  // only while red
    EXPECT_EQ(engine.phase(), ReactionPhase::idle);
    engine.handleTap(1'000);
    EXPECT_EQ(engine.phase(), ReactionPhase::waitingRed);
    EXPECT_TRUE(engine.results().empty());
    engine.triggerGreen(2'000'000);
    EXPECT_EQ(engine.phase(), ReactionPhase::goGreen);
    EXPECT_EQ(engine.greenAtMicros(), 2'000'000);
    // 234499 µs rounds to 234 ms, which is appended to results().
    engine.handleTap(2'234'499);  // 234.499 ms
    EXPECT_EQ(engine.phase(), ReactionPhase::roundResult);
    EXPECT_EQ(engine.lastResultMs(), 234);
    EXPECT_EQ(engine.results(), std::vector<int>{234});
    // A tap while a result is shown starts the next round and clears lastResultMs.
    engine.handleTap(3'000'000);  // the next round
    EXPECT_EQ(engine.phase(), ReactionPhase::waitingRed);
    EXPECT_FALSE(engine.lastResultMs().has_value());
}

TEST(ReactionTestEngineTest, ATapOnRedIsTooEarlyAndRecordsNothing) {
    ReactionTestEngine engine(GameDifficulty::normal, 5);
    engine.handleTap(0);
    engine.handleTap(500'000);
    EXPECT_EQ(engine.phase(), ReactionPhase::tooEarly);
    EXPECT_TRUE(engine.results().empty());
    engine.triggerGreen(900'000);  // a late green changes nothing
    EXPECT_EQ(engine.phase(), ReactionPhase::tooEarly);
    // A tap in tooEarly arms a fresh wait.
    engine.handleTap(1'000'000);
    EXPECT_EQ(engine.phase(), ReactionPhase::waitingRed);
}

TEST(ReactionTestEngineTest, TimesAreRoundedToWholeMillisecondsAndAtLeastOne) {
    struct Case {
        std::int64_t micros;
        int ms;
    };
    // Microseconds are rounded half up to milliseconds (1499 gives 1, 1500 gives 2) and raised to
    // at least 1, so 0 and 499 both give 1.
    for (const Case c : {Case{0, 1}, Case{499, 1}, Case{1'499, 1}, Case{1'500, 2}, Case{250'500, 251}}) {
        ReactionTestEngine engine(GameDifficulty::normal, 5);
        round(engine, 10'000'000, c.micros);
        EXPECT_EQ(engine.lastResultMs(), c.ms) << c.micros;
    }
}

TEST(ReactionTestEngineTest, FiveResultsFinishWithTheAverageAndScore) {
    ReactionTestEngine engine(GameDifficulty::hard, 5);
    // With no results, both the average and the score are 0.
    EXPECT_EQ(engine.averageMs(), 0);
    EXPECT_EQ(engine.score(), 0);
    std::int64_t t = 1'000'000;
    for (const int ms : {200, 250, 300, 250}) {
        round(engine, t, ms * 1000);
        EXPECT_EQ(engine.phase(), ReactionPhase::roundResult);
        t += 5'000'000;
    }
    round(engine, t, 260'000);
    EXPECT_EQ(engine.phase(), ReactionPhase::finished);
    // (200 + 250 + 300 + 250 + 260) / 5 = 252, and the score is 1000 - 252 = 748.
    EXPECT_EQ(engine.averageMs(), 252);
    EXPECT_EQ(engine.score(), 748);
    // Once finished, further taps neither leave that phase nor add a result.
    engine.handleTap(t + 9'000'000);  // final
    EXPECT_EQ(engine.phase(), ReactionPhase::finished);
    EXPECT_EQ(engine.results().size(), 5u);
}

TEST(ReactionTestEngineTest, SlowAveragesScoreFifty) {
    struct Case {
        std::vector<int> results;
        int average;
        int score;
    };
    for (const Case& c :
         {Case{{949}, 949, 51}, Case{{950}, 950, 50}, Case{{2000, 3000}, 2500, 50}, Case{{1, 2}, 2, 998}}) {
        ReactionTestEngine engine(GameDifficulty::normal, 5);
        engine.setResults(c.results);
        EXPECT_EQ(engine.averageMs(), c.average);
        EXPECT_EQ(engine.score(), c.score);
    }
}

TEST(ReactionTestEngineTest, TheWaitLiesInTheDifficultysRangeAndRepeatsForASeed) {
    struct Case {
        GameDifficulty difficulty;
        int base;
    };
    for (const Case c : {Case{GameDifficulty::easy, 1200}, Case{GameDifficulty::normal, 1500},
                         Case{GameDifficulty::hard, 1800}, Case{GameDifficulty::expert, 2000}}) {
        ReactionTestEngine engine(c.difficulty, 42);
        ReactionTestEngine same(c.difficulty, 42);
        // low starts above any possible wait and high below it, so both end as the extremes
        // actually drawn.
        milliseconds low(100'000);
        milliseconds high(0);
        for (int i = 0; i < 2000; ++i) {
            const milliseconds wait = engine.nextWaitDuration();
            EXPECT_EQ(same.nextWaitDuration(), wait);
            low = std::min(low, wait);
            high = std::max(high, wait);
        }
        EXPECT_GE(low.count(), c.base);
        // Each wait is the difficulty's base plus a draw from 0 to 2199 ms, and two engines with
        // the same seed draw the same sequence.
        EXPECT_LE(high.count(), c.base + 2199);
        EXPECT_LT(low.count(), c.base + 50);    // the range is used to both ends
        EXPECT_GT(high.count(), c.base + 2150);
    }
    // The extra wait is the seed's first draw below 2200.
    SeededRandom random(42);
    EXPECT_EQ(ReactionTestEngine(GameDifficulty::easy, 42).nextWaitDuration().count(), 1200 + random.nextInt(2200));
}

}  // namespace
}  // namespace tolvaren
