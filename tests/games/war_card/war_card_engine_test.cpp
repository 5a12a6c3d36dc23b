// War: rounds by level, the deal, flips and wars with their points, the
// endings when a pile runs out, and whole matches replayed from a seed.
#include "core/random/seeded_random.h"
#include "games/war_card/war_card_engine.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tolvaren {
namespace {

// A pile of the given ranks, top first (suits do not matter).
std::vector<PokerCard> pile(std::initializer_list<int> ranks) {
    std::vector<PokerCard> cards;
    int suit = 0;
    for (const int rank : ranks) {
        cards.emplace_back(rank, suit++ % 4);
    }
    return cards;
}

std::vector<int> ranksOf(const std::vector<PokerCard>& cards) {
    std::vector<int> ranks;
    for (const PokerCard& card : cards) {
        ranks.push_back(card.rank);
    }
    return ranks;
}

TEST(WarCardEngine, RoundsToWinGrowWithTheLevel) {
    const std::pair<int, int> cases[] = {{1, 10}, {2, 10}, {3, 10}, {4, 11}, {8, 12}, {29, 17}, {30, 17}, {40, 18}};
    for (const auto& [level, rounds] : cases) {
        EXPECT_EQ(WarCardEngine::roundsForLevel(level), rounds) << level;
        EXPECT_EQ(WarCardEngine(level, 1).roundsToWin(), rounds) << level;
    }
}

TEST(WarCardEngine, TheDealGivesTheFirstHalfOfTheShuffleToThePlayer) {
    const WarCardEngine engine(1, 314);
    auto deck = orderedPokerDeck();
    SeededRandom random(314);
    random.shuffle(deck);
    ASSERT_EQ(engine.playerPile().size(), 26u);
    ASSERT_EQ(engine.aiPile().size(), 26u);
    for (std::size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(engine.playerPile()[i].rank, deck[i].rank);
        EXPECT_EQ(engine.playerPile()[i].suit, deck[i].suit);
        EXPECT_EQ(engine.aiPile()[i].rank, deck[26 + i].rank);
        EXPECT_EQ(engine.aiPile()[i].suit, deck[26 + i].suit);
    }
    EXPECT_FALSE(engine.lastPlayerCard());
    EXPECT_EQ(engine.score(), 0);
}

struct FlipCase {
    const char* name;
    std::vector<PokerCard> player;
    std::vector<PokerCard> ai;
    int score;
    int playerWins;
    int aiWins;
    int wars;
    std::vector<int> playerAfter;
    std::vector<int> aiAfter;
};

TEST(WarCardEngine, FlipsAndWars) {
    const FlipCase cases[] = {
        {"higher card", pile({9, 3}), pile({4, 7}), 60, 1, 0, 0, {3, 9, 4}, {7}},
        {"lower card", pile({4, 3}), pile({9, 7}), 0, 0, 1, 0, {3}, {7, 4, 9}},
        {"single war won", pile({5, 2, 3, 13, 6}), pile({5, 7, 8, 4, 6}), 160, 1, 0, 1, {6, 5, 5, 2, 7, 3, 8, 13, 4},
         {6}},
        {"double war won", pile({5, 2, 3, 8, 6, 6, 14, 2}), pile({5, 7, 8, 8, 9, 9, 3, 2}), 260, 1, 0, 2,
         {2, 5, 5, 2, 7, 3, 8, 8, 8, 6, 9, 6, 9, 14, 3},
         {2}},
        {"war lost", pile({5, 2, 3, 4, 6}), pile({5, 7, 8, 13, 6}), 0, 0, 1, 1, {6}, {6, 5, 5, 2, 7, 3, 8, 4, 13}},
        // Two cards left: the last one is kept to be turned, none goes face down.
        {"short war", pile({5, 12}), pile({5, 7, 8, 3, 6}), 160, 1, 0, 1, {5, 5, 7, 8, 12, 3}, {6}},
    };
    for (const FlipCase& c : cases) {
        WarCardEngine engine(1, 1);
        engine.arrangePiles(c.player, c.ai);
        engine.flip();
        EXPECT_EQ(engine.score(), c.score) << c.name;
        EXPECT_EQ(engine.playerWins(), c.playerWins) << c.name;
        EXPECT_EQ(engine.aiWins(), c.aiWins) << c.name;
        EXPECT_EQ(engine.warCount(), c.wars) << c.name;
        EXPECT_EQ(ranksOf(engine.playerPile()), c.playerAfter) << c.name;
        EXPECT_EQ(ranksOf(engine.aiPile()), c.aiAfter) << c.name;
        EXPECT_FALSE(engine.won() || engine.lost()) << c.name;
    }
}

TEST(WarCardEngine, APileEmptiedInAWarEndsTheMatchAndThePotLeavesPlay) {
    // The player's turned card was the last: the computer's face-down cards
    // go out of play with the pot and the player loses.
    WarCardEngine engine(1, 1);
    engine.arrangePiles(pile({5}), pile({5, 7, 8, 9}));
    engine.flip();
    EXPECT_TRUE(engine.lost());
    EXPECT_FALSE(engine.won());
    EXPECT_TRUE(engine.playerPile().empty());
    EXPECT_EQ(ranksOf(engine.aiPile()), std::vector<int>({9}));
    EXPECT_EQ(engine.score(), 0);
    EXPECT_EQ(engine.warCount(), 1);

    // Both piles empty at once: the computer's empty pile is tested first.
    WarCardEngine both(1, 1);
    both.arrangePiles(pile({5}), pile({5}));
    both.flip();
    EXPECT_TRUE(both.won());
    EXPECT_FALSE(both.lost());
    EXPECT_EQ(both.score(), 300);

    // The computer's last card lost: the round's points and the match's together.
    WarCardEngine last(1, 1);
    last.arrangePiles(pile({13, 4}), pile({2}));
    last.flip();
    EXPECT_TRUE(last.won());
    EXPECT_EQ(last.score(), 360);
    last.flip();  // decided: nothing changes
    EXPECT_EQ(last.score(), 360);
    EXPECT_EQ(last.playerPile().size(), 3u);
}

// Plays a match to its end, recording the cards turned at each flip.
std::vector<std::pair<int, int>> playOut(WarCardEngine& engine) {
    std::vector<std::pair<int, int>> turned;
    for (int flips = 0; flips < 200 && !engine.won() && !engine.lost(); ++flips) {
        engine.flip();
        turned.emplace_back(engine.lastPlayerCard()->rank, engine.lastAiCard()->rank);
    }
    return turned;
}

TEST(WarCardEngine, MatchesEndByRoundsOrEmptyPilesAndReplayFromTheSeed) {
    int won = 0;
    int lost = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        const int level = 1 + seed % 30;
        WarCardEngine first(level, seed);
        WarCardEngine second(level, seed);
        const auto a = playOut(first);
        const auto b = playOut(second);
        EXPECT_EQ(a, b);
        EXPECT_EQ(first.score(), second.score());
        ASSERT_TRUE(first.won() || first.lost()) << seed;
        EXPECT_LE(static_cast<int>(a.size()), 2 * first.roundsToWin() - 1);
        if (first.won()) {
            ++won;
            EXPECT_TRUE(first.playerWins() == first.roundsToWin() || first.aiPile().empty());
            EXPECT_GE(first.score(), 300 + 60 * first.playerWins());
        } else {
            ++lost;
            EXPECT_TRUE(first.aiWins() == first.roundsToWin() || first.playerPile().empty());
        }
        EXPECT_LE(first.playerPile().size() + first.aiPile().size(), 52u);
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

TEST(WarCardEngine, ResetDealsAFreshShuffleFromTheRunningGenerator) {
    WarCardEngine engine(1, 99);
    const auto firstDeal = ranksOf(engine.playerPile());
    playOut(engine);
    engine.reset();
    EXPECT_FALSE(engine.won() || engine.lost());
    EXPECT_EQ(engine.playerWins() + engine.aiWins() + engine.score() + engine.warCount(), 0);
    EXPECT_FALSE(engine.lastPlayerCard());
    EXPECT_EQ(engine.playerPile().size(), 26u);
    EXPECT_NE(ranksOf(engine.playerPile()), firstDeal);
}

}  // namespace
}  // namespace tolvaren
