// The party duel rules: the race to the target, taps after it is decided,
// the wheel's spins and prompts, the modes refusing each other's input, and
// a restart that goes on with the same generator.
#include "games/families/party/party_duel_engine.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// Split duels race to 25 points and other modes to 10; by default there are five prompts.
PartyDuelConfig duelConfig(PartyMode mode, QStringList prompts = {"one", "two", "three", "four", "five"}) {
    PartyDuelConfig config;
    config.mode = mode;
    config.targetPoints = mode == PartyMode::splitDuel2P ? 25 : 10;
    config.prompts = std::move(prompts);
    return config;
}

// Points are capped at the winner's total: once someone reaches the target, further taps from
// either side change neither points nor the winner.
TEST(PartyDuelEngineTest, TheFirstToTheTargetWinsAndLaterTapsCountNothing) {
    struct Race {
        int p1;
        int p2;
        int winner;
    };
    // Player 2 taps first in each pair, so 24:25 is player 2's race.
    for (const Race& race : {Race{25, 0, 1}, Race{24, 25, 2}, Race{25, 24, 1}}) {
        PartyDuelEngine engine(duelConfig(PartyMode::splitDuel2P), 3);
        const bool p1First = race.winner == 1;
        // Up to 25 rounds of one tap each; in 24:25 player 2 taps first and is the only one to
        // reach 25, while in 25:24 player 1's 25th tap in the last round wins.
        for (int i = 0; i < 25; ++i) {
            if (p1First) {
                if (i < race.p1) engine.tapP1();
                if (i < race.p2) engine.tapP2();
            } else {
                if (i < race.p2) engine.tapP2();
                if (i < race.p1) engine.tapP1();
            }
        }
        EXPECT_EQ(engine.p1Points(), race.p1) << race.p1 << ":" << race.p2;
        EXPECT_EQ(engine.p2Points(), race.p2);
        EXPECT_EQ(engine.winner(), race.winner);
        engine.tapP1();
        engine.tapP2();
        EXPECT_EQ(engine.p1Points(), race.p1);
        EXPECT_EQ(engine.p2Points(), race.p2);
        EXPECT_EQ(engine.winner(), race.winner);
    }
}

// Each spin adds 50 to player 1, yet even at 600 points, past the target of 10, the wheel declares
// no winner.
TEST(PartyDuelEngineTest, EachSpinScoresFiftyAndDrawsOnePrompt) {
    PartyDuelEngine engine(duelConfig(PartyMode::partyWheel), 9);
    const QStringList prompts = engine.config().prompts;
    for (int spin = 1; spin <= 12; ++spin) {
        engine.spinParty();
        EXPECT_EQ(engine.spins(), spin);
        EXPECT_EQ(engine.p1Points(), spin * 50);
        EXPECT_TRUE(prompts.contains(engine.prompt()));
    }
    EXPECT_EQ(engine.winner(), 0);
}

// The wheel ignores taps, and the duel ignores spins: no spin is counted and no prompt is drawn.
TEST(PartyDuelEngineTest, EachModeRefusesTheOthersInput) {
    PartyDuelEngine wheel(duelConfig(PartyMode::partyWheel), 1);
    wheel.tapP1();
    wheel.tapP2();
    EXPECT_EQ(wheel.p1Points(), 0);
    EXPECT_EQ(wheel.p2Points(), 0);
    PartyDuelEngine duel(duelConfig(PartyMode::splitDuel2P), 1);
    duel.spinParty();
    EXPECT_EQ(duel.spins(), 0);
    EXPECT_EQ(duel.p1Points(), 0);
    EXPECT_TRUE(duel.prompt().isEmpty());
}

// With an empty prompt list, a spin still counts and adds 50, but the prompt stays empty.
TEST(PartyDuelEngineTest, ASpinWithoutPromptsCountsAndScoresButDrawsNothing) {
    PartyDuelEngine engine(duelConfig(PartyMode::partyWheel, {}), 1);
    engine.spinParty();
    engine.spinParty();
    EXPECT_EQ(engine.spins(), 2);
    EXPECT_EQ(engine.p1Points(), 100);
    EXPECT_TRUE(engine.prompt().isEmpty());
}

// The seed fixes the prompt sequence: two engines seeded with 77 draw the same ten prompts.
TEST(PartyDuelEngineTest, OneSeedGivesOnePromptSequenceAndResetGoesOnWithIt) {
    PartyDuelEngine first(duelConfig(PartyMode::partyWheel), 77);
    PartyDuelEngine second(duelConfig(PartyMode::partyWheel), 77);
    QStringList drawn;
    for (int i = 0; i < 10; ++i) {
        first.spinParty();
        second.spinParty();
        EXPECT_EQ(first.prompt(), second.prompt());
        drawn << first.prompt();
    }
    // A restart clears the spins and points; the next draws continue the
    // sequence instead of repeating it.
    PartyDuelEngine restarted(duelConfig(PartyMode::partyWheel), 77);
    for (int i = 0; i < 5; ++i) {
        restarted.spinParty();
    }
    // The reset clears spins and points but keeps the generator, so the next five draws equal
    // draws 6 to 10 of the unrestarted run.
    restarted.reset();
    EXPECT_EQ(restarted.spins(), 0);
    EXPECT_EQ(restarted.p1Points(), 0);
    for (int i = 5; i < 10; ++i) {
        restarted.spinParty();
        EXPECT_EQ(restarted.prompt(), drawn[i]) << i;
    }

    PartyDuelEngine duel(duelConfig(PartyMode::splitDuel2P), 5);
    for (int i = 0; i < 25; ++i) {
        duel.tapP2();
    }
    // After player 2's 25 taps win, the reset clears the winner and the points, and taps score
    // again.
    duel.reset();
    EXPECT_EQ(duel.winner(), 0);
    EXPECT_EQ(duel.p2Points(), 0);
    duel.tapP1();
    EXPECT_EQ(duel.p1Points(), 1);
}

}  // namespace
}  // namespace tolvaren
