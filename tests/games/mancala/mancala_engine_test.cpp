// The Kalah rules: sowing, extra turns, captures, the sweep at the end, the
// computer's turn, and whole games over many seeds.
#include "games/mancala/logic/mancala_engine.h"

#include "core/random/seeded_random.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tolvaren {
namespace {

using Engine = MancalaEngine;

int seeds(const Engine& engine) {
    return std::accumulate(engine.pits().begin(), engine.pits().end(), 0);
}

TEST(MancalaEngineTest, PitTwoFromTheStartPlaysAgainWithThirty) {
    Engine engine(5);
    ASSERT_TRUE(engine.playHumanPit(2));
    EXPECT_EQ(engine.pits(), (Engine::Pits{4, 4, 0, 5, 5, 5, 1, 4, 4, 4, 4, 4, 4, 0}));
    EXPECT_TRUE(engine.humanTurn());
    EXPECT_FALSE(engine.gameOver());
    EXPECT_EQ(engine.score(), 30);
}

TEST(MancalaEngineTest, RefusedMovesChangeNothing) {
    Engine engine(5);
    for (const int index : {-1, 6, 7, 12, 13, 99}) {
        EXPECT_FALSE(engine.playHumanPit(index)) << index;
    }
    engine.setPositionForTest({0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0});
    EXPECT_FALSE(engine.playHumanPit(0));  // empty pit
    engine.setPositionForTest({4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, /*humanTurn=*/false);
    EXPECT_FALSE(engine.playHumanPit(1));  // out of turn
    EXPECT_EQ(engine.pits(), (Engine::Pits{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}));
    EXPECT_EQ(engine.score(), 0);
}

TEST(MancalaEngineTest, ThirteenSeedsGoRoundSkipTheComputersStoreAndCapture) {
    Engine engine(5);
    engine.setPositionForTest({13, 1, 1, 1, 1, 1, 0, 3, 3, 3, 3, 3, 1, 0});
    ASSERT_TRUE(engine.playHumanPit(0));
    // The lap: pits 1..5, the store, 7..12, (13 skipped), back in pit 0, now
    // holding 1 and facing pit 12 with 2: 1 + 2 + 1 in the store.
    EXPECT_EQ(engine.score(), 30 * 4);
    EXPECT_EQ(engine.pits()[Engine::kHumanStore], 4);
    EXPECT_EQ(seeds(engine), 13 + 5 + 16);
    // The computer has moved since (its sowings skip the player's store).
    EXPECT_TRUE(engine.humanTurn());
    EXPECT_FALSE(engine.gameOver());
}

TEST(MancalaEngineTest, ALastSeedFacingAnEmptyPitCapturesNothing) {
    Engine engine(5);
    // Pit 1's seed ends in the empty pit 2, facing the empty pit 10. The
    // computer's sowings never feed the player's store and cannot end the game here.
    engine.setPositionForTest({0, 1, 0, 0, 5, 0, 0, 3, 3, 3, 0, 3, 3, 0});
    ASSERT_TRUE(engine.playHumanPit(1));
    EXPECT_EQ(engine.pits()[Engine::kHumanStore], 0);
    EXPECT_EQ(engine.score(), 0);
    EXPECT_FALSE(engine.gameOver());
    EXPECT_TRUE(engine.humanTurn());
}

TEST(MancalaEngineTest, AnEmptySideEndsTheGameAndEachSideSweepsItsOwn) {
    struct Case {
        const char* name;
        Engine::Pits start;
        int humanStore;
        int aiStore;
        bool humanWon;
        int score;
    };
    const std::vector<Case> cases{
        {"a tie is the player's win", {0, 0, 0, 0, 0, 1, 23, 4, 4, 4, 4, 4, 4, 0}, 24, 24, true, 30 * 24 + 300},
        {"lost", {0, 0, 0, 0, 0, 1, 10, 4, 4, 4, 4, 4, 4, 13}, 11, 37, false, 30 * 11},
        {"won", {0, 0, 0, 0, 0, 1, 30, 1, 0, 0, 0, 0, 0, 16}, 31, 17, true, 30 * 31 + 300},
    };
    for (const Case& c : cases) {
        Engine engine(5);
        engine.setPositionForTest(c.start);
        ASSERT_TRUE(engine.playHumanPit(5)) << c.name;
        EXPECT_TRUE(engine.gameOver()) << c.name;
        EXPECT_EQ(engine.pits()[Engine::kHumanStore], c.humanStore) << c.name;
        EXPECT_EQ(engine.pits()[Engine::kAiStore], c.aiStore) << c.name;
        EXPECT_EQ(engine.humanWon(), c.humanWon) << c.name;
        EXPECT_EQ(engine.score(), c.score) << c.name;
        EXPECT_EQ(seeds(engine), 48) << c.name;
        EXPECT_FALSE(engine.playHumanPit(0)) << c.name << ": after the end";
    }
}

TEST(MancalaEngineTest, TheComputerPlaysTheLowestPitThatEndsInItsStoreAndKeepsMoving) {
    // Pits 11 (2 seeds) and 12 (1 seed) both end in store 13. Playing 11
    // first leaves 12 with 2, which goes round into pit 0 and ends the turn;
    // then the computer's side is empty and each side sweeps its own.
    Engine engine(5);
    engine.setPositionForTest({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0}, /*humanTurn=*/false);
    engine.aiTurnForTest();
    EXPECT_TRUE(engine.gameOver());
    EXPECT_EQ(engine.pits()[Engine::kAiStore], 2);
    EXPECT_EQ(engine.pits()[Engine::kHumanStore], 2);
    EXPECT_TRUE(engine.humanWon());
}

TEST(MancalaEngineTest, OverManySeedsTheSeedsStayAndTheTurnComesBack) {
    int won = 0;
    int lost = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Engine engine(seed);
        SeededRandom player(seed * 7919);
        for (int move = 0; move < 200 && !engine.gameOver(); ++move) {
            int pit = static_cast<int>(player.nextInt(6));
            while (engine.pits()[static_cast<std::size_t>(pit)] == 0) {
                pit = (pit + 1) % 6;
            }
            ASSERT_TRUE(engine.playHumanPit(pit)) << "seed " << seed;
            ASSERT_EQ(seeds(engine), 48) << "seed " << seed;
            ASSERT_TRUE(engine.humanTurn() || engine.gameOver()) << "seed " << seed;
            ASSERT_EQ(engine.score() % 30, 0);
        }
        ASSERT_TRUE(engine.gameOver()) << "seed " << seed;
        EXPECT_EQ(engine.pits()[Engine::kHumanStore] + engine.pits()[Engine::kAiStore], 48);
        (engine.humanWon() ? won : lost) += 1;
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

TEST(MancalaEngineTest, TheSameSeedAndMovesGiveTheSameGameAndAResetGoesOn) {
    Engine first(42);
    Engine second(42);
    for (int move = 0; move < 5 && !first.gameOver(); ++move) {
        int pit = 0;
        while (first.pits()[static_cast<std::size_t>(pit)] == 0) {
            ++pit;
        }
        ASSERT_TRUE(first.playHumanPit(pit));
        ASSERT_TRUE(second.playHumanPit(pit));
        EXPECT_EQ(first.pits(), second.pits());
    }
    first.reset();
    EXPECT_EQ(first.pits(), (Engine::Pits{4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}));
    EXPECT_TRUE(first.humanTurn());
    EXPECT_FALSE(first.gameOver());
    EXPECT_EQ(first.score(), 0);
}

}  // namespace
}  // namespace tolvaren
