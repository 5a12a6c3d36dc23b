// The run fast engine: the 48-card deal, the start seat, forced beats, the
// computer players' choice, the points and refused input.
#include "games/run_fast/logic/run_fast_engine.h"

#include "core/random/seeded_random.h"
#include "games/common/rules/ddz_cards_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace tolvaren {
namespace {

using testing::cardsOf;
using testing::ranksOf;

// Collects card ids into a set, so hands can be compared regardless of order and passed straight
// to playHuman.
std::set<int> idsOf(const std::vector<DdzCard>& cards) {
    std::set<int> ids;
    for (const auto& card : cards) {
        ids.insert(card.id);
    }
    return ids;
}

// Suit 0 is the spade, as both the engineWith comment and the deck order below use it.
bool holdsThreeOfSpades(const std::vector<DdzCard>& hand) {
    for (const auto& card : hand) {
        if (card.rank == 3 && card.suit == 0) {
            return true;
        }
    }
    return false;
}

// Hands for seats 0, 1 and 2 written as ranks (the first card of a rank is
// a spade), with ids kept apart.
RunFastEngine engineWith(const char* human, const char* seat1, const char* seat2) {
    // The engine is seeded with 1, then setDeal replaces the dealt hands; ids start at 0, 100 and
    // 200 so that no two seats share an id.
    RunFastEngine engine(1);
    engine.setDeal({cardsOf(human, 0), cardsOf(seat1, 100), cardsOf(seat2, 200)});
    return engine;
}

// Thirteen ranks of four would make 52 cards; dropping the fourth ace and three of the four twos
// leaves 48.
TEST(RunFastDeal, FortyEightCardsWithoutTheFourthAceAndWithOneTwo) {
    // A deal the human opens, so that no card has been played yet.
    std::int64_t seed = 1;
    // Computers that lead act inside the constructor, so the first seed with no combo on the table
    // is a deal the human opens, with all 48 cards still in hand.
    while (RunFastEngine(seed).lastCombo()) {
        ++seed;
    }
    RunFastEngine engine(seed);
    std::set<int> ids;
    std::map<int, int> perRank;
    for (const auto& hand : engine.hands()) {
        for (const auto& card : hand) {
            ids.insert(card.id);
            ++perRank[card.rank];
            EXPECT_FALSE(card.rank == 14 && card.suit == 3);
            EXPECT_FALSE(card.rank == 15 && card.suit != 0);
        }
    }
    EXPECT_EQ(ids.size(), 48u);
    // Forty-eight distinct ids whose highest is 47 are exactly the ids 0 to 47, provided none is
    // negative.
    EXPECT_EQ(*ids.rbegin(), 47);
    for (int rank = 3; rank <= 13; ++rank) {
        EXPECT_EQ(perRank[rank], 4) << rank;
    }
    EXPECT_EQ(perRank[14], 3);
    EXPECT_EQ(perRank[15], 1);
    // The ranks run from 3 to 15: eleven full ranks, the aces and the single two.
    EXPECT_EQ(perRank.size(), 13u);
}

TEST(RunFastDeal, OneShuffleOfTheSeedInIdOrderAndTheSameSeedDealsTheSameHands) {
    const std::int64_t seed = 4242;
    RunFastEngine a(seed);
    RunFastEngine b(seed);
    // The same seed feeds a separate SeededRandom, and shuffling 0 to 47 with it must reproduce
    // the engine's deal.
    SeededRandom random(static_cast<std::uint64_t>(seed));
    std::vector<int> deck(48);
    for (int i = 0; i < 48; ++i) {
        deck[static_cast<std::size_t>(i)] = i;
    }
    random.shuffle(deck);
    // Seat 0 takes the first 16 of the shuffled deck; plays may have begun,
    // so compare the seats' remaining cards with their dealt slices.
    for (std::size_t seat = 0; seat < 3; ++seat) {
        // Seat s was dealt positions 16s to 16s + 15, so seat 2 holds positions 32 to 47.
        const std::set<int> dealt(deck.begin() + static_cast<std::ptrdiff_t>(seat * 16),
                                  deck.begin() + static_cast<std::ptrdiff_t>(seat * 16 + 16));
        for (const auto& card : a.hands()[seat]) {
            // Only membership is checked, because a computer may already have played some of its
            // dealt cards.
            EXPECT_TRUE(dealt.contains(card.id));
        }
        EXPECT_EQ(idsOf(a.hands()[seat]), idsOf(b.hands()[seat]));
    }
    // The deck is in id order: rank then suit, three aces, the two of spades.
    for (const auto& hand : a.hands()) {
        for (const auto& card : hand) {
            if (card.id < 44) {
                // Below 44 an id packs rank and suit: id 21 is rank 3 + 5 = 8, suit 1. Ids 44 to
                // 46 are the aces of suits 0 to 2, and 47 is the two of spades.
                EXPECT_EQ(card.rank, 3 + card.id / 4);
                EXPECT_EQ(card.suit, card.id % 4);
            } else if (card.id < 47) {
                EXPECT_EQ(card.rank, 14);
                EXPECT_EQ(card.suit, card.id - 44);
            } else {
                EXPECT_EQ(card.rank, 15);
                EXPECT_EQ(card.suit, 0);
            }
        }
    }
}

TEST(RunFastDeal, TheHumanLeadsExactlyWhenHeHeldTheThreeOfSpades) {
    int humanStarts = 0;
    for (std::int64_t seed = 1; seed <= 40; ++seed) {
        RunFastEngine engine(seed);
        SeededRandom random(static_cast<std::uint64_t>(seed));
        std::vector<int> deck(48);
        for (int i = 0; i < 48; ++i) {
            deck[static_cast<std::size_t>(i)] = i;
        }
        random.shuffle(deck);
        // The human holds the three of spades when id 0 lies among the first 16 shuffled
        // positions.
        const bool heldIt = std::find(deck.begin(), deck.begin() + 16, 0) != deck.begin() + 16;  // id 0 is 3♠
        // Whoever leads, the constructor returns with the human to act.
        EXPECT_EQ(engine.currentSeat(), 0);
        EXPECT_EQ(!engine.lastCombo().has_value(), heldIt) << seed;
        if (heldIt) {
            ++humanStarts;
            EXPECT_TRUE(holdsThreeOfSpades(engine.hands()[0]));
            EXPECT_EQ(engine.hands()[0].size(), 16u);
            // The leader must play, so a pass is refused.
            EXPECT_FALSE(engine.humanCanPass());
            EXPECT_FALSE(engine.passHuman());
        } else {
            EXPECT_NE(engine.lastSeat(), 0);
            // The human did not lead, so the computers have already played and together hold fewer
            // than their dealt 32 cards.
            EXPECT_LT(engine.hands()[1].size() + engine.hands()[2].size(), 32u);
        }
    }
    EXPECT_GT(humanStarts, 0);
    // Both branches must occur within the forty seeds.
    EXPECT_LT(humanStarts, 40);
}

TEST(RunFastDeal, WhenSeatOneHoldsTheThreeOfSpadesBothComputersActFirst) {
    // Seat 1's "3" is the three of spades, so seat 1 leads; it picks its lowest pair, the fives,
    // over the single three.
    RunFastEngine engine = engineWith("4 8 K", "3 5 5 9", "6 7 Q");
    // Seat 1 leads its pair of fives; seat 2 holds no higher pair and passes.
    EXPECT_EQ(engine.lastSeat(), 1);
    EXPECT_EQ(ranksOf(engine.lastCombo()->cards()), QStringLiteral("5 5"));
    // One pass, by seat 2, and the turn comes to the human facing the fives.
    EXPECT_EQ(engine.passCount(), 1);
    EXPECT_EQ(engine.currentSeat(), 0);
}

// When leading, the engine plays its lowest pair; with no pair it plays its lowest single, so "3 4
// 9 9 9" leads the 3 and a four-of-a-kind rank is led as one card.
TEST(RunFastChoice, LeadsTheLowestPairElseTheLowestSingleNeverATriple) {
    const struct {
        const char* hand;
        const char* lead;
    } cases[] = {
        {"3 5 5 9", "5 5"},
        {"3 4 9 9 9", "3"},
        {"6 6 6 6 K", "6"},  // a bomb rank only as a single
        {"4 4 4 4", "4"},
        {"7 8 9 10 J", "7"},
    };
    for (const auto& c : cases) {
        // A null table means the engine is leading.
        const auto play = RunFastEngine::findPlay(cardsOf(c.hand), std::nullopt);
        ASSERT_TRUE(play) << c.hand;
        EXPECT_EQ(ranksOf(play->cards()), QString::fromLatin1(c.lead)) << c.hand;
    }
}

// A follower answers with the cheapest higher play of the same kind, or else a bomb. A jack meets
// the ten, and kings split from a triple meet the queens. A triple with one is answered only by a
// bomb, and a bomb on the table needs a higher bomb.
TEST(RunFastChoice, FollowsWithTheCheapestAnswerOrABombAndATripleWithOneOnlyWithABomb) {
    const struct {
        const char* hand;
        const char* table;
        const char* answer;  // "" for a pass
    } cases[] = {
        {"3 9 9 J", "10", "J"},
        {"3 9 9 9 9", "10", "9 9 9 9"},  // no higher single but a bomb
        {"3 9 9 J", "Q Q", ""},
        {"3 K K K 5", "Q Q", "K K"},
        {"3 K K K 5", "Q Q Q", "K K K"},
        {"5 5 6 6 K K K", "Q Q Q 4", ""},  // no triple-with-one search
        {"5 5 5 5 K K K 3", "Q Q Q 4", "5 5 5 5"},
        {"4 4 K K K", "Q Q Q 3 3", "4 4 K K K"},
        {"4 5 6 7 8 9", "3 4 5 6 7", "4 5 6 7 8"},
        {"4 4 5 5 6 6 7 7", "3 3 4 4 5 5", "4 4 5 5 6 6"},
        {"6 6 6 6 9 9 9 9", "5 5 5 5", "6 6 6 6"},
        {"3 3 3 3 K", "5 5 5 5", ""},  // no fallback on a bomb
    };
    for (const auto& c : cases) {
        // Table cards take ids from 100, so they never match the hand's ids, which start at 0.
        const auto table = evaluateDdzCombo(cardsOf(c.table, 100));
        ASSERT_NE(table.type(), DdzHandType::invalid) << c.table;
        const auto play = RunFastEngine::findPlay(cardsOf(c.hand), table);
        // An empty answer string stands for a pass.
        if (*c.answer == '\0') {
            EXPECT_FALSE(play) << c.hand << " on " << c.table;
        } else {
            ASSERT_TRUE(play) << c.hand << " on " << c.table;
            EXPECT_EQ(ranksOf(play->cards()), QString::fromLatin1(c.answer)) << c.hand << " on " << c.table;
        }
    }
}

TEST(RunFastForcedBeat, TheHumanPassesOnlyWhenTheHintFindsNothing) {
    // Seat 1 holds the three of spades and leads; seat 2 answers or passes.
    const struct {
        const char* human;
        const char* seat1;
        const char* seat2;
        const char* facing;
        bool canPass;
    } cases[] = {
        {"4 J", "3 8 K", "10 Q A", "10", false},  // a jack beats the ten
        {"4 5", "3 8 K", "10 Q A", "10", true},
        {"4 J J", "3 Q Q", "5 6 7", "Q Q", true},  // no higher pair and no bomb
        {"4 K K", "3 Q Q", "5 6 7", "Q Q", false},
        {"6 6 6 6 4", "3 Q Q", "5 7 8", "Q Q", false},  // the bomb answers
    };
    for (const auto& c : cases) {
        RunFastEngine engine = engineWith(c.human, c.seat1, c.seat2);
        // Both computers have acted, so the human faces either seat 1's lead or seat 2's answer to
        // it.
        ASSERT_EQ(engine.currentSeat(), 0) << c.human;
        ASSERT_TRUE(engine.lastCombo()) << c.human;
        EXPECT_EQ(ranksOf(engine.lastCombo()->cards()), QString::fromLatin1(c.facing)) << c.human;
        // A pass is allowed exactly when no hint exists, and passHuman succeeds exactly then: "4
        // J" must beat the ten with the jack, while "4 5" may pass.
        EXPECT_EQ(engine.humanCanPass(), c.canPass) << c.human;
        EXPECT_EQ(!engine.findHintForHuman().has_value(), c.canPass) << c.human;
        EXPECT_EQ(engine.passHuman(), c.canPass) << c.human;
    }
}

TEST(RunFastForcedBeat, FacingATripleWithOneOnlyABombAnswers) {
    const auto table = evaluateDdzCombo(cardsOf("9 9 9 4", 100));
    // Kings would beat a plain triple of nines, but against a triple with one only the bomb of
    // fives answers.
    EXPECT_FALSE(RunFastEngine::findPlay(cardsOf("K K K A 5"), table));
    const auto bomb = RunFastEngine::findPlay(cardsOf("K K K A 5 5 5 5"), table);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->type(), DdzHandType::bomb);
}

TEST(RunFastTurns, AfterTwoPassesTheTableClearsAndTheLastPlayerLeads) {
    // The human leads a king; neither computer holds anything higher.
    RunFastEngine engine = engineWith("3 K 5", "4 6", "7 8");
    ASSERT_EQ(engine.currentSeat(), 0);
    ASSERT_FALSE(engine.lastCombo());
    EXPECT_FALSE(engine.humanCanPass());
    // The assert confirms that the human's first card is the king.
    const auto king = engine.hands()[0][0];
    ASSERT_EQ(king.rank, 13);
    ASSERT_TRUE(engine.playHuman({king.id}));
    // Both computers pass, the table clears and the lead returns to the human, with passCount back
    // to 0.
    EXPECT_EQ(engine.currentSeat(), 0);
    EXPECT_FALSE(engine.lastCombo());
    EXPECT_EQ(engine.passCount(), 0);
    // The human earns 30 points per card played, so one king gives 30.
    EXPECT_EQ(engine.score(), 30);
    EXPECT_FALSE(engine.humanCanPass());
}

TEST(RunFastScore, TheHumansWinAddsTwoFiftyAndFortyPerCardLeft) {
    RunFastEngine engine = engineWith("3", "4 4 5 5 6 6 7 7 8 8", "9 9 10 10 J J Q");
    ASSERT_EQ(engine.currentSeat(), 0);
    ASSERT_TRUE(engine.playHuman({engine.hands()[0][0].id}));
    EXPECT_EQ(engine.winnerSeat(), 0);
    // The total is 30 for the card, 250 for the win and 40 for each of the 10 + 7 = 17 computer
    // cards left: 30 + 250 + 680 = 960.
    EXPECT_EQ(engine.score(), 30 + 250 + 40 * 17);
    EXPECT_EQ(engine.score() - 30, 930);
    // Everything after the end is refused.
    EXPECT_FALSE(engine.playHuman({100}));
    EXPECT_FALSE(engine.passHuman());
    EXPECT_FALSE(engine.humanCanPass());
    EXPECT_FALSE(engine.findHintForHuman());
}

TEST(RunFastScore, AComputerWinningEndsTheGameInsideTheCallAndKeepsTheHumansPoints) {
    // The human leads a four; seat 1 answers with its last card.
    RunFastEngine engine = engineWith("3 4 4 9", "5", "6 7 8");
    ASSERT_EQ(engine.currentSeat(), 0);
    const auto hint = engine.findHintForHuman();
    ASSERT_TRUE(hint);
    // For a lead the hint is the lowest pair, 4 4, but the test plays the single three instead.
    EXPECT_EQ(ranksOf(*hint), QStringLiteral("4 4"));
    const auto three = engine.hands()[0].back();
    ASSERT_EQ(three.rank, 3);
    ASSERT_TRUE(engine.playHuman({three.id}));
    // Seat 1 answers the three with its only card, the 5, and wins during the human's call; the
    // human keeps the 30 points from his one card.
    EXPECT_EQ(engine.winnerSeat(), 1);
    EXPECT_TRUE(engine.isOver());
    EXPECT_EQ(engine.score(), 30);
}

TEST(RunFastInput, UnknownIdsAndInvalidOrWeakSelectionsAreRefused) {
    RunFastEngine engine = engineWith("3 4 9 K", "5 5 6", "7 8");
    ASSERT_EQ(engine.currentSeat(), 0);
    // An empty selection and ids that are not in the hand are refused.
    EXPECT_FALSE(engine.playHuman({}));
    EXPECT_FALSE(engine.playHuman({999, -1}));
    const auto& hand = engine.hands()[0];
    EXPECT_FALSE(engine.playHuman({hand[0].id, hand[1].id}));  // K and 9: invalid
    // Refused plays leave both the hand and the score untouched.
    EXPECT_EQ(engine.hands()[0].size(), 4u);
    EXPECT_EQ(engine.score(), 0);
}

TEST(RunFastGame, ComputerTurnsPlayWholeGamesToAnEnd) {
    for (std::int64_t seed = 1; seed <= 30; ++seed) {
        RunFastEngine engine(seed);
        int turns = 0;
        // Each turn plays the hint or passes; the 100-turn bound stops a game that never ends.
        while (!engine.isOver() && turns++ < 100) {
            ASSERT_EQ(engine.currentSeat(), 0);
            const auto hint = engine.findHintForHuman();
            if (hint) {
                ASSERT_TRUE(engine.playHuman(idsOf(*hint))) << seed;
            } else {
                ASSERT_TRUE(engine.passHuman()) << seed;
            }
        }
        ASSERT_TRUE(engine.isOver()) << seed;
        int cards = 0;
        for (const auto& hand : engine.hands()) {
            cards += static_cast<int>(hand.size());
        }
        EXPECT_EQ(engine.hands()[static_cast<std::size_t>(engine.winnerSeat())].size(), 0u);
        const int humanPlayed = 16 - static_cast<int>(engine.hands()[0].size());
        // The winner holds no cards, so cards counts only the losers' cards. A human who wins
        // after playing 16 cards, with 5 and 9 cards left to the computers, scores 480 + 250 + 560
        // = 1290.
        const int expected = 30 * humanPlayed + (engine.winnerSeat() == 0 ? 250 + 40 * cards : 0);
        EXPECT_EQ(engine.score(), expected) << seed;
    }
}

}  // namespace
}  // namespace tolvaren
