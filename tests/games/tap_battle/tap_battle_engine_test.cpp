// The tug-of-war rules: pulls from the middle, the computer's pulls over
// time and in one long frame, and the end.
#include "games/tap_battle/logic/tap_battle_engine.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// From the middle (0.5) each pull moves the rope 0.045, so eleven pulls reach 0.5 + 11 × 0.045 =
// 0.995 without a winner. The twelfth would give 1.04, which is clamped to 1.0 (or 0.0) and ends
// the tug.
TEST(TapBattleEngineTest, TwelveNetPullsFromTheMiddleWinForEitherSide) {
    TapBattleEngine one(GameDifficulty::normal, false);
    TapBattleEngine two(GameDifficulty::normal, false);
    for (int i = 0; i < 11; ++i) {
        one.tapPlayer1();
        two.tapPlayer2();
    }
    EXPECT_NEAR(one.rope(), 0.995, 1e-9);
    EXPECT_NEAR(two.rope(), 0.005, 1e-9);
    EXPECT_EQ(one.winner(), 0);
    EXPECT_EQ(two.winner(), 0);
    one.tapPlayer1();
    two.tapPlayer2();
    EXPECT_EQ(one.rope(), 1.0);
    EXPECT_EQ(one.winner(), 1);
    EXPECT_EQ(two.rope(), 0.0);
    EXPECT_EQ(two.winner(), 2);
    EXPECT_EQ(one.p1Taps(), 12);
    EXPECT_EQ(two.p2Taps(), 12);

    // A lead counts, not the number of pulls.
    TapBattleEngine tug(GameDifficulty::normal, false);
    // Five pulls each way cancel out, and the rope is back at 0.5.
    for (int i = 0; i < 5; ++i) {
        tug.tapPlayer1();
        tug.tapPlayer2();
    }
    EXPECT_NEAR(tug.rope(), 0.5, 1e-9);
}

TEST(TapBattleEngineTest, TheComputerPullsAtItsRateUntilItWins) {
    struct Case {
        GameDifficulty difficulty;
        double rate;
        double secondsToWin;
    };
    // The seconds to win are 12 pulls divided by the rate: 12 / 2.5 = 4.8 on easy and 12 / 8 = 1.5
    // on expert. The 0.017 tolerance allows for one 16 ms frame.
    for (const Case c : {Case{GameDifficulty::easy, 2.5, 4.8}, Case{GameDifficulty::normal, 4.2, 12 / 4.2},
                         Case{GameDifficulty::hard, 6, 2.0}, Case{GameDifficulty::expert, 8, 1.5}}) {
        EXPECT_EQ(TapBattleEngine::aiRate(c.difficulty), c.rate);
        TapBattleEngine engine(c.difficulty, true);
        double t = 0;
        while (engine.winner() == 0 && t < 20) {
            engine.step(0.016);
            t += 0.016;
        }
        EXPECT_EQ(engine.winner(), 2);
        EXPECT_EQ(engine.p2Taps(), 12);
        EXPECT_NEAR(t, c.secondsToWin, 0.017) << c.rate;
        // At the win, part of a pull is still owed, so the progress stays a fraction below one.
        EXPECT_LT(engine.aiProgress(), 1.0);
    }
}

TEST(TapBattleEngineTest, ALongFrameGivesSeveralPullsAtOnce) {
    TapBattleEngine engine(GameDifficulty::expert, true);
    engine.step(0.016);
    EXPECT_EQ(engine.p2Taps(), 0);
    engine.step(0.5);
    EXPECT_EQ(engine.p2Taps(), 4);
    // The first 16 ms gives 0.016 × 8 = 0.128 of a pull. The half second then adds exactly 4
    // pulls, so 0.128 is still carried.
    EXPECT_NEAR(engine.aiProgress(), 0.128, 1e-9);
    EXPECT_NEAR(engine.rope(), 0.5 - 4 * 0.045, 1e-9);
    // A frame of seconds pulls only until the computer has won.
    engine.step(10);
    EXPECT_EQ(engine.winner(), 2);
    EXPECT_EQ(engine.p2Taps(), 12);
}

TEST(TapBattleEngineTest, TheComputerRestsWithTwoPlayersAndNothingMovesOnceWon) {
    // Without the computer, time alone neither pulls nor builds progress.
    TapBattleEngine two(GameDifficulty::expert, false);
    two.step(5);
    EXPECT_EQ(two.p2Taps(), 0);
    EXPECT_EQ(two.aiProgress(), 0.0);

    TapBattleEngine engine(GameDifficulty::easy, true);
    for (int i = 0; i < 12; ++i) {
        engine.tapPlayer1();
    }
    ASSERT_EQ(engine.winner(), 1);
    // After a win, taps from either side and further time change nothing.
    engine.tapPlayer1();
    engine.tapPlayer2();
    engine.step(3);
    EXPECT_EQ(engine.p1Taps(), 12);
    EXPECT_EQ(engine.p2Taps(), 0);
    EXPECT_EQ(engine.rope(), 1.0);
    EXPECT_EQ(engine.winner(), 1);
}

}  // namespace
}  // namespace tolvaren
