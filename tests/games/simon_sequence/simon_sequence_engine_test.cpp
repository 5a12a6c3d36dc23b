/*
 * Checks the Simon sequence engine on its own, with no view or timers. It covers how the level
 * sets the target length, how a seed fixes the sequence and a reset continues the same generator,
 * and how taps score, win and fail. Each engine is built from a level and a seed.
 */
#include "games/simon_sequence/logic/simon_sequence_engine.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

TEST(SimonSequenceEngineTest, TargetLengthFollowsTheLevel) {
    struct Case {
        int level;
        int target;
    };
    // In this table the target holds for pairs of levels (1 and 2 give 6, 3 and 4 give 7) and
    // stays at 15 from level 27 on. The static helper and a constructed engine must agree.
    for (const Case c : {Case{1, 6}, Case{2, 6}, Case{3, 7}, Case{4, 7}, Case{6, 8}, Case{27, 15}, Case{30, 15}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(SimonSequenceEngine::targetLengthForLevel(c.level), c.target);
        EXPECT_EQ(SimonSequenceEngine(c.level, 5).targetLength(), c.target);
    }
}

TEST(SimonSequenceEngineTest, OneSeedOneSequenceAndAResetTakesTheNextDraws) {
    SimonSequenceEngine a(1, 99);
    const SimonSequenceEngine b(1, 99);
    // A fresh engine starts with two pads, each in 0..3.
    ASSERT_EQ(a.sequence().size(), 2u);
    EXPECT_EQ(a.sequence(), b.sequence());
    for (const int pad : a.sequence()) {
        EXPECT_GE(pad, 0);
        EXPECT_LT(pad, 4);
    }
    // The reset draws the two pads after the first two of the same generator.
    SeededRandom random(99);
    // Each pad is expected to come from nextInt(4) on a SeededRandom of the same seed, so skipping
    // the first two draws here leaves the reset's pair.
    random.nextInt(4);
    random.nextInt(4);
    const int third = static_cast<int>(random.nextInt(4));
    const int fourth = static_cast<int>(random.nextInt(4));
    // One correct tap comes first, so the reset must clear both the score and the input position.
    a.tapPad(a.sequence()[0]);
    a.reset();
    EXPECT_EQ(a.sequence(), (std::vector<int>{third, fourth}));
    EXPECT_EQ(a.score(), 0);
    EXPECT_EQ(a.inputIndex(), 0);
}

TEST(SimonSequenceEngineTest, ReplayingTheSequenceWinsAtLevelOneWith1100) {
    SimonSequenceEngine engine(1, 2024);
    int rounds = 0;
    while (!engine.completed()) {
        const std::vector<int> round = engine.sequence();
        // Each round is one pad longer than the last, starting at two.
        ASSERT_EQ(static_cast<int>(round.size()), rounds + 2);
        for (std::size_t i = 0; i < round.size(); ++i) {
            const int result = engine.tapPad(round[i]);
            // tapPad gives 1 only on the tap that finishes the round and 0 on the taps before it.
            EXPECT_EQ(result, i + 1 == round.size() ? 1 : 0);
        }
        // The grown sequence keeps what was there.
        if (!engine.completed()) {
            EXPECT_TRUE(std::equal(round.begin(), round.end(), engine.sequence().begin()));
        }
        ++rounds;
    }
    EXPECT_EQ(rounds, 5);  // lengths 2..6
    EXPECT_EQ(engine.score(), 1100);
    EXPECT_EQ(engine.tapPad(engine.sequence()[0]), 0);  // ignored after the end
    EXPECT_EQ(engine.score(), 1100);
}

TEST(SimonSequenceEngineTest, AWrongPadFails) {
    {
        SimonSequenceEngine engine(1, 7);
        // Adding one modulo 4 always names a different pad. A wrong tap returns -1 and sets
        // failed, and later taps return 0 and leave the score alone.
        EXPECT_EQ(engine.tapPad((engine.sequence()[0] + 1) % 4), -1);
        EXPECT_TRUE(engine.failed());
        EXPECT_EQ(engine.score(), 0);
        EXPECT_EQ(engine.tapPad(engine.sequence()[0]), 0);
        EXPECT_EQ(engine.score(), 0);
    }
    {
        SimonSequenceEngine engine(1, 7);
        EXPECT_EQ(engine.tapPad(engine.sequence()[0]), 0);
        EXPECT_EQ(engine.tapPad((engine.sequence()[1] + 1) % 4), -1);
        // One correct tap is worth 40, and that score is kept when the next tap fails.
        EXPECT_EQ(engine.score(), 40);
    }
}

}  // namespace
}  // namespace tolvaren
