// The ludo rules: which tokens a roll moves, captures on the shared loop,
// the home columns, forfeited rolls, the extra turn after a 6, the
// computer's choice and the seeded die.
#include "core/random/seeded_random.h"
#include "games/common/whole_games.h"
#include "games/ludo/logic/ludo_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tolvaren {
namespace {

using Positions = LudoEngine::Positions;
constexpr int Y = LudoEngine::kYard;
constexpr int H = LudoEngine::kHome;

using Tokens = std::array<int, 4>;
Positions P(Tokens player, Tokens computer) {
    return {player, computer};
}

// The first seed from 0 up whose die (as the engine rolls it) starts with `rolls`.
std::int64_t seedRolling(const std::vector<int>& rolls) {
    for (std::int64_t seed = 0;; ++seed) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        bool fits = true;
        for (const int roll : rolls) {
            if (static_cast<int>(random.nextInt(6)) + 1 != roll) {
                fits = false;
                break;
            }
        }
        if (fits) {
            return seed;
        }
    }
}

// An engine in `positions` with `player` to move whose next rolls are `rolls`.
LudoEngine arranged(const Positions& positions, int player, const std::vector<int>& rolls) {
    LudoEngine engine(seedRolling(rolls));
    engine.setPosition(positions, player);
    return engine;
}

TEST(LudoEngineTest, MovableTokensFollowTheYardAndTheExactRollHome) {
    struct Case {
        std::array<int, 4> tokens;
        int roll;
        std::vector<int> movable;
    };
    const std::vector<Case> cases{
        {{Y, Y, Y, Y}, 5, {}},
        {{Y, Y, Y, Y}, 6, {0, 1, 2, 3}},
        {{42, Y, 10, H}, 2, {0, 2}},   // 42 + 2 reaches home
        {{42, Y, 10, H}, 3, {2}},      // 42 cannot overshoot
        {{42, 43, 38, H}, 6, {2}},     // only 38 fits; the yard is empty
        {{40, 41, 38, 30}, 4, {0, 2, 3}},  // 41 + 4 overshoots
        {{H, H, H, 43}, 1, {3}},
    };
    LudoEngine engine(std::int64_t{1});
    for (const Case& c : cases) {
        engine.setPosition(P(c.tokens, {Y, Y, Y, Y}), 0);
        EXPECT_EQ(engine.movableTokens(0, c.roll), c.movable) << c.tokens[0] << " roll " << c.roll;
    }
    EXPECT_TRUE(engine.movableTokens(0, 0).empty());
    EXPECT_TRUE(engine.movableTokens(2, 6).empty());
}

TEST(LudoEngineTest, LandingOnTheSharedSquareCapturesAlsoWhenComingOut) {
    // The player's 5 and the computer's 25 are the same square.
    EXPECT_EQ(LudoEngine::sharedSquare(0, 5), LudoEngine::sharedSquare(1, 25));
    LudoEngine engine = arranged(P({2, Y, Y, Y}, {25, 25, 30, Y}), 0, {3});
    EXPECT_EQ(engine.rollDice(), 3);
    ASSERT_TRUE(engine.moveToken(0));
    EXPECT_EQ(engine.position(0, 0), 5);
    EXPECT_EQ(engine.positions()[1], (std::array<int, 4>{Y, Y, 30, Y}));  // both went back
    EXPECT_EQ(engine.currentPlayer(), 1);

    // The computer's start square is the player's 20.
    LudoEngine out = arranged(P({20, 21, Y, Y}, {Y, 3, Y, Y}), 1, {6, 1});
    out.runAiTurn();  // a 6: the lowest yard token comes out (50 beats 3 + 6)
    EXPECT_EQ(out.position(1, 0), 0);
    EXPECT_EQ(out.positions()[0], (std::array<int, 4>{Y, 21, Y, Y}));
    EXPECT_EQ(out.currentPlayer(), 1);  // the 6 moved a token: again
}

TEST(LudoEngineTest, HomeColumnsAreNeverCaptured) {
    // The player's 41 would be the shared square 1 were it on the loop; the computer lands on its 21.
    LudoEngine engine = arranged(P({41, 40, Y, Y}, {17, Y, Y, Y}), 1, {4});
    engine.runAiTurn();
    EXPECT_EQ(engine.position(1, 0), 21);
    EXPECT_EQ(engine.positions()[0], (std::array<int, 4>{41, 40, Y, Y}));
    // And a computer token in its column is safe from the player.
    LudoEngine back = arranged(P({18, Y, Y, Y}, {42, Y, Y, Y}), 0, {4});
    back.rollDice();
    ASSERT_TRUE(back.moveToken(0));
    EXPECT_EQ(back.position(1, 0), 42);
}

TEST(LudoEngineTest, ForfeitsAndTheExtraTurnAfterASixThatMoved) {
    // Nothing out and no 6: forfeited, the turn passes.
    LudoEngine first = arranged(P({Y, Y, Y, Y}, {Y, Y, Y, Y}), 0, {4});
    EXPECT_EQ(first.rollDice(), 4);
    EXPECT_FALSE(first.dice());
    EXPECT_EQ(first.currentPlayer(), 1);
    // A 6 no token can use is forfeited too, without another turn.
    LudoEngine stuck = arranged(P({42, 43, H, 40}, {Y, Y, Y, Y}), 0, {6});
    EXPECT_EQ(stuck.rollDice(), 6);
    EXPECT_EQ(stuck.currentPlayer(), 1);
    // A 6 that moved keeps the turn; any other move passes it.
    LudoEngine six = arranged(P({Y, Y, Y, Y}, {Y, Y, Y, Y}), 0, {6, 2});
    six.rollDice();
    EXPECT_FALSE(six.moveToken(1 + 4));  // out of range
    ASSERT_TRUE(six.moveToken(1));
    EXPECT_EQ(six.position(0, 1), 0);
    EXPECT_EQ(six.currentPlayer(), 0);
    EXPECT_FALSE(six.dice());
    EXPECT_FALSE(six.moveToken(1));  // no roll pending
    EXPECT_EQ(six.rollDice(), 2);
    EXPECT_EQ(six.rollDice(), 2);    // pending: no new roll
    EXPECT_FALSE(six.moveToken(0));  // still in the yard
    ASSERT_TRUE(six.moveToken(1));
    EXPECT_EQ(six.currentPlayer(), 1);
}

TEST(LudoEngineTest, TheComputerFinishesThenComesOutThenGoesFarthest) {
    struct Case {
        std::array<int, 4> tokens;
        int roll;
        std::optional<int> choice;
    };
    const std::vector<Case> cases{
        {{42, 41, 10, Y}, 2, 0},             // 42 + 2 finishes (144)
        {{40, 42, 38, Y}, 2, 1},             // 42 finishes; 40 only reaches 42
        {{40, 40, H, H}, 4, 0},              // two finish: the lower index
        {{Y, 38, Y, Y}, 6, 1},               // finishing beats coming out
        {{Y, 20, 30, Y}, 6, 0},              // coming out (50) beats 36 and 26
        {{Y, 39, 12, Y}, 6, 0},              // 39 would overshoot
        {{10, 12, Y, Y}, 3, 1},              // the farthest new position
        {{12, 12, Y, Y}, 3, 0},              // equal: the lower index
        {{Y, Y, Y, Y}, 5, std::nullopt},
        {{43, 42, H, 41}, 5, std::nullopt},
    };
    LudoEngine engine(std::int64_t{1});
    for (const Case& c : cases) {
        engine.setPosition(P({Y, Y, Y, Y}, c.tokens), 1);
        EXPECT_EQ(engine.aiChoice(c.roll), c.choice) << c.tokens[0] << "," << c.tokens[1] << " roll " << c.roll;
    }
}

TEST(LudoEngineTest, TheLastTokenHomeWinsAndEndsEverything) {
    LudoEngine engine = arranged(P({H, H, H, 41}, {Y, Y, Y, Y}), 0, {3});
    engine.rollDice();
    ASSERT_TRUE(engine.moveToken(3));
    EXPECT_EQ(engine.winner(), 0);
    EXPECT_EQ(engine.tokensHome(0), 4);
    EXPECT_FALSE(engine.dice());
    EXPECT_EQ(engine.rollDice(), 1);  // nothing rolled after the end
    EXPECT_FALSE(engine.moveToken(0));
    engine.runAiTurn();
    EXPECT_EQ(engine.positions()[1], (std::array<int, 4>{Y, Y, Y, Y}));
}

TEST(LudoEngineTest, TheSameSeedRollsTheSameGame) {
    auto play = [](std::int64_t seed) {
        LudoEngine engine(seed);
        std::vector<int> trace;
        for (int turn = 0; turn < 400 && !engine.winner(); ++turn) {
            if (engine.currentPlayer() == 0) {
                trace.push_back(engine.rollDice());
                if (engine.dice()) {
                    engine.moveToken(engine.movableTokens(0, *engine.dice()).back());
                }
            } else {
                engine.runAiTurn();
            }
        }
        return trace;
    };
    EXPECT_EQ(play(20261216), play(20261216));
    EXPECT_NE(play(20261216), play(20261217));
}

// The player rolls and moves a random movable token; the engine then plays
// the computer's turns itself until the turn comes back. The score is 250
// per token home while the game runs; the end records 1000 won or 100 lost.
TEST(LudoEngineTest, WholeGamesAgainstTheComputerRecordTheirOutcomeAndScore) {
    const GameOutcome won{GameSessionStatus::won, 1000};
    const GameOutcome lost{GameSessionStatus::lost, 100};
    const std::vector<WholeGame> games{
        {GameDifficulty::normal, Opponent::computer, 1, lost},
        {GameDifficulty::normal, Opponent::computer, 2, lost},
        {GameDifficulty::normal, Opponent::computer, 3, won},
        {GameDifficulty::normal, Opponent::computer, 4, lost},
        {GameDifficulty::normal, Opponent::computer, 5, won},
        {GameDifficulty::normal, Opponent::computer, 6, lost},
    };
    for (const WholeGame& game : games) {
        LudoEngine engine(static_cast<std::int64_t>(game.seed));
        const GameOutcome outcome = playToTheEnd(
            engine, game.seed,
            [](LudoEngine& e, SeededRandom& random) {
                ASSERT_EQ(e.currentPlayer(), LudoEngine::kHuman);
                e.rollDice();
                if (e.dice()) {
                    ASSERT_TRUE(e.moveToken(anyOf(random, e.movableTokens(LudoEngine::kHuman, *e.dice()))));
                }
                EXPECT_EQ(e.score(), 250 * e.tokensHome(LudoEngine::kHuman));
            },
            [](LudoEngine& e) { e.playComputerTurns(); });
        EXPECT_EQ(outcome, game.expected) << "seed " << game.seed;
    }
}

TEST(LudoEngineTest, TheComputersTurnsRunUntilTheTurnComesBack) {
    // 6 (a token comes out), 6 (the farthest goes on), 3: two extra turns,
    // then the turn passes.
    LudoEngine engine = arranged(P({Y, Y, Y, Y}, {5, 17, Y, 30}), 1, {6, 6, 3});
    engine.playComputerTurns();
    EXPECT_EQ(engine.currentPlayer(), LudoEngine::kHuman);
    EXPECT_EQ(engine.positions()[1], (Tokens{5, 17, 0, 39}));
    engine.playComputerTurns();  // the player's turn: nothing happens
    EXPECT_EQ(engine.positions()[1], (Tokens{5, 17, 0, 39}));
}

}  // namespace
}  // namespace tolvaren
