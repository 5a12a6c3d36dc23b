// The big two engine: card power, valid sets and beats, the deal and start
// seat, the computer players' choice, passes, the points and refused input.
#include "games/big_two/logic/big_two_engine.h"

#include "core/random/seeded_random.h"
#include "games/common/rules/ddz_cards_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

using testing::ranksOf;

// Suit indices as the engine takes them. The cardPower test shows power is rank × 4 + (3 − suit),
// so spades (0) are the strongest suit and diamonds (3) the weakest.
constexpr int kSpades = 0;
constexpr int kHearts = 1;
constexpr int kClubs = 2;
constexpr int kDiamonds = 3;

// The card of the big two deck (ids in rank then suit order).
DdzCard card(int rank, int suit) {
    // Id = (rank − 3) × 4 + suit. Rank 3 to 15 (the two) gives ids 0..51: the three of spades is
    // 0, the three of diamonds is 3, and the two of diamonds is 51.
    return DdzCard((rank - 3) * 4 + suit, rank, suit);
}

// A set makes hand comparisons independent of card order.
std::set<int> idsOf(const std::vector<DdzCard>& cards) {
    std::set<int> ids;
    for (const auto& c : cards) {
        ids.insert(c.id);
    }
    return ids;
}

TEST(BigTwoCards, PowerIsRankTimesFourPlusTheSuitStrength) {
    EXPECT_EQ(BigTwoEngine::cardPower(card(3, kDiamonds)), 12);
    EXPECT_EQ(BigTwoEngine::cardPower(card(3, kClubs)), 13);
    EXPECT_EQ(BigTwoEngine::cardPower(card(3, kHearts)), 14);
    EXPECT_EQ(BigTwoEngine::cardPower(card(3, kSpades)), 15);
    EXPECT_EQ(BigTwoEngine::cardPower(card(14, kSpades)), 59);
    EXPECT_EQ(BigTwoEngine::cardPower(card(15, kDiamonds)), 60);
    EXPECT_EQ(BigTwoEngine::cardPower(card(15, kSpades)), 63);
    // Rank 5 with suit 4 gives 20 + 3 = 23, the same as the five of spades.
    EXPECT_EQ(BigTwoEngine::cardPower(DdzCard(99, 5, 4)), 23);  // any other suit counts as spades
}

TEST(BigTwoCards, ValidSetsAreSinglesPairsTriplesStraightsAndFullHouses) {
    const struct {
        std::vector<DdzCard> cards;
        bool valid;
    } cases[] = {
        {{card(7, kHearts)}, true},
        {{card(7, kHearts), card(7, kClubs)}, true},
        {{card(7, kHearts), card(8, kClubs)}, false},
        {{card(7, kHearts), card(7, kClubs), card(7, kSpades)}, true},
        {{card(7, kHearts), card(7, kClubs), card(8, kSpades)}, false},
        {{card(7, 0), card(7, 1), card(7, 2), card(7, 3)}, false},  // four of a kind
        {{card(7, 0), card(7, 1), card(7, 2), card(9, 3)}, false},  // no four-card sets
        {{card(10, 0), card(11, 1), card(12, 2), card(13, 3), card(14, 0)}, true},
        {{card(11, 0), card(12, 1), card(13, 2), card(14, 3), card(15, 0)}, false},  // J to 2
        {{card(14, 0), card(15, 1), card(3, 2), card(4, 3), card(5, 0)}, false},    // no wrap
        {{card(3, 0), card(4, 0), card(5, 0), card(6, 0), card(7, 0)}, true},       // one suit: a straight
        {{card(3, 0), card(5, 0), card(7, 0), card(9, 0), card(11, 0)}, false},     // no flush
        {{card(3, 0), card(3, 1), card(3, 2), card(15, 0), card(15, 1)}, true},     // full house
        {{card(3, 0), card(3, 1), card(3, 2), card(3, 3), card(15, 1)}, false},     // four with a kicker
        {{card(3, 0), card(4, 0), card(5, 0), card(6, 0), card(7, 0), card(8, 0)}, false},
        {{}, false},
    };
    // The case index is printed on failure so the failing set can be found.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(BigTwoEngine::isValidSet(cases[i].cards), cases[i].valid) << i;
    }
}

TEST(BigTwoCards, BeatsBySizeAndTheStrictlyHigherHighestCard) {
    const std::vector<DdzCard> straightToAce{card(10, 0), card(11, 1), card(12, 2), card(13, 3), card(14, 0)};
    const std::vector<DdzCard> fullHouseOfThrees{card(3, 0), card(3, 1), card(3, 2), card(15, 2), card(15, 3)};
    // Sets of equal size are compared by their highest card. The full house holds the two of clubs
    // (power 61) and the straight tops out at the ace of spades (59), so the full house wins.
    EXPECT_TRUE(BigTwoEngine::beats(fullHouseOfThrees, straightToAce));  // by its two
    EXPECT_FALSE(BigTwoEngine::beats(straightToAce, fullHouseOfThrees));
    EXPECT_TRUE(BigTwoEngine::beats({card(15, kSpades)}, {card(15, kHearts)}));
    EXPECT_FALSE(BigTwoEngine::beats({card(15, kHearts)}, {card(15, kSpades)}));
    // Two pairs of twos: the spades pair tops at 63 and the hearts pair at 62. The strictly higher
    // top card wins even at the same rank.
    EXPECT_TRUE(BigTwoEngine::beats({card(15, kSpades), card(15, kDiamonds)}, {card(15, kHearts), card(15, kClubs)}));
    EXPECT_TRUE(BigTwoEngine::beats({card(5, kSpades), card(5, kDiamonds)}, {card(5, kHearts), card(5, kClubs)}));
    EXPECT_FALSE(BigTwoEngine::beats({card(9, kSpades)}, {card(4, kHearts), card(4, kClubs)}));  // size
    // On an empty table any valid set beats. An empty play never beats, and neither does an
    // invalid set such as a nine and a ten.
    EXPECT_TRUE(BigTwoEngine::beats({card(9, kSpades), card(9, kHearts)}, {}));
    EXPECT_FALSE(BigTwoEngine::beats({}, {}));
    EXPECT_FALSE(BigTwoEngine::beats({card(9, kSpades), card(10, kHearts)}, {}));
}

TEST(BigTwoDeal, ThirteenCardsEachByPowerAndTheSameSeedDealsTheSameHands) {
    const std::int64_t seed = 777;
    BigTwoEngine a(seed);
    BigTwoEngine b(seed);
    // Rebuilds the engine's shuffle with the same seed. Seat s is expected to hold deck[13s ..
    // 13s+12].
    SeededRandom random(static_cast<std::uint64_t>(seed));
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) {
        deck[static_cast<std::size_t>(i)] = i;
    }
    random.shuffle(deck);
    std::set<int> all;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const std::set<int> dealt(deck.begin() + static_cast<std::ptrdiff_t>(seat * 13),
                                  deck.begin() + static_cast<std::ptrdiff_t>(seat * 13 + 13));
        const auto& hand = a.hands()[seat];
        for (std::size_t i = 0; i < hand.size(); ++i) {
            EXPECT_TRUE(dealt.contains(hand[i].id));
            EXPECT_EQ(hand[i].id, (hand[i].rank - 3) * 4 + hand[i].suit);
            if (i > 0) {
                // Each hand is sorted by strictly falling power, so its front card is the
                // strongest.
                EXPECT_GT(BigTwoEngine::cardPower(hand[i - 1]), BigTwoEngine::cardPower(hand[i]));
            }
            all.insert(hand[i].id);
        }
        EXPECT_EQ(idsOf(a.hands()[seat]), idsOf(b.hands()[seat]));
    }
    // Right after the deal the engine has already moved to the human's turn, seat 0.
    EXPECT_EQ(a.currentSeat(), 0);
}

TEST(BigTwoDeal, TheHolderOfTheThreeOfDiamondsStarts) {
    int humanStarts = 0;
    for (std::int64_t seed = 1; seed <= 40; ++seed) {
        BigTwoEngine engine(seed);
        SeededRandom random(static_cast<std::uint64_t>(seed));
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i) {
            deck[static_cast<std::size_t>(i)] = i;
        }
        random.shuffle(deck);
        const int threeOfDiamonds = card(3, kDiamonds).id;
        // The human held the three of diamonds exactly when it lies among the first 13 shuffled
        // cards.
        const bool heldIt = std::find(deck.begin(), deck.begin() + 13, threeOfDiamonds) != deck.begin() + 13;
        EXPECT_EQ(engine.currentSeat(), 0);
        // The human's table is empty only when the human opens. Otherwise the computer seats have
        // played before the human's turn, and the turn is still seat 0.
        EXPECT_EQ(engine.tableFor(0).empty(), heldIt) << seed;
        if (heldIt) {
            ++humanStarts;
            EXPECT_EQ(engine.hands()[0].size(), 13u);
            // The opener has all 13 cards and may not pass.
            EXPECT_FALSE(engine.humanMayPass());
        }
    }
    EXPECT_GT(humanStarts, 0);
}

// Each case pairs a table with the expected answer from this seven-card hand.
TEST(BigTwoChoice, LeadsTheLowestSingleAndFollowsWithTheWeakestBeatingRank) {
    const std::vector<DdzCard> hand{card(3, kSpades), card(5, kDiamonds), card(5, kHearts), card(5, kSpades),
                                    card(9, kClubs),  card(9, kHearts),   card(15, kClubs)};
    const struct {
        std::vector<DdzCard> table;
        std::vector<DdzCard> answer;  // empty: a pass
    } cases[] = {
        {{}, {card(3, kSpades)}},
        {{card(3, kHearts)}, {card(3, kSpades)}},
        {{card(5, kClubs)}, {card(5, kHearts)}},
        {{card(14, kSpades)}, {card(15, kClubs)}},
        {{card(15, kHearts)}, {}},
        {{card(4, kSpades), card(4, kHearts)}, {card(5, kHearts), card(5, kSpades)}},
        {{card(5, kClubs), card(5, kHearts)}, {card(5, kHearts), card(5, kSpades)}},  // its strongest fives
        {{card(9, kDiamonds), card(9, kSpades)}, {}},
        {{card(4, 0), card(4, 1), card(4, 2)}, {card(5, kDiamonds), card(5, kHearts), card(5, kSpades)}},
        {{card(6, 0), card(7, 1), card(8, 2), card(9, 3), card(10, 0)}, {}},  // never five cards
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto play = BigTwoEngine::findPlay(hand, cases[i].table);
        if (cases[i].answer.empty()) {
            EXPECT_FALSE(play) << i;
        } else {
            ASSERT_TRUE(play) << i;
            EXPECT_EQ(idsOf(*play), idsOf(cases[i].answer)) << i;
        }
    }
}

// The human holds the three of diamonds; the computers' hands as given.
BigTwoEngine engineWith(std::vector<DdzCard> human, std::vector<DdzCard> s1, std::vector<DdzCard> s2,
                        std::vector<DdzCard> s3) {
    // Seed 1 only builds the engine; setDeal replaces all four hands. The turn test shows the seat
    // holding the three of diamonds opens, and computer seats play on until the human's turn.
    BigTwoEngine engine(1);
    engine.setDeal({std::move(human), std::move(s1), std::move(s2), std::move(s3)});
    return engine;
}

TEST(BigTwoTurns, AFiveCardPlayIsPassedByAllThreeAndTheTableClears) {
    BigTwoEngine engine = engineWith({card(3, kDiamonds), card(4, kHearts), card(5, kClubs), card(6, kSpades),
                                      card(7, kDiamonds), card(12, kHearts)},
                                     {card(8, 0), card(9, 0)}, {card(10, 0), card(11, 0)}, {card(13, 0), card(14, 0)});
    ASSERT_EQ(engine.currentSeat(), 0);
    EXPECT_FALSE(engine.humanMayPass());
    const auto& hand = engine.hands()[0];
    // Takes the five cards of rank 7 or lower, the straight from 3 to 7, and leaves out the queen.
    std::set<int> straight;
    for (const auto& c : hand) {
        if (c.rank <= 7) {
            straight.insert(c.id);
        }
    }
    // No computer hand can answer a five-card set, so three passes clear the table and the human
    // leads again. Playing five cards is worth 5 × 35 = 175.
    ASSERT_TRUE(engine.playHuman(straight));
    EXPECT_EQ(engine.currentSeat(), 0);
    EXPECT_TRUE(engine.lastPlay().empty());
    EXPECT_EQ(engine.passCount(), 0);
    EXPECT_EQ(engine.lastSeat(), 0);
    EXPECT_EQ(engine.hands()[1].size(), 2u);
    EXPECT_EQ(engine.hands()[2].size(), 2u);
    EXPECT_EQ(engine.hands()[3].size(), 2u);
    EXPECT_EQ(engine.score(), 5 * 35);
    EXPECT_FALSE(engine.humanMayPass());
}

TEST(BigTwoTurns, TheHumanMayPassHoldingAnAnswerAndThreePassesLetTheLastPlayerLead) {
    // Seat 1 leads the three of diamonds, seats 2 and 3 answer with their
    // lowest beating cards, so the human faces seat 3's seven.
    BigTwoEngine engine = engineWith({card(15, kSpades), card(9, kHearts)}, {card(3, kDiamonds), card(4, kDiamonds)},
                                     {card(5, kDiamonds), card(6, kDiamonds)},
                                     {card(7, kDiamonds), card(8, kDiamonds), card(10, kDiamonds)});
    ASSERT_EQ(engine.currentSeat(), 0);
    ASSERT_EQ(engine.lastSeat(), 3);
    EXPECT_EQ(engine.lastPlay().front().id, card(7, kDiamonds).id);
    // The human holds a hint against the seven, yet may still pass, because someone else made the
    // last play.
    EXPECT_TRUE(engine.findHintForHuman());
    EXPECT_TRUE(engine.humanMayPass());
    ASSERT_TRUE(engine.passHuman());
    // Seats 1 and 2 cannot beat the seven: three passes clear the table,
    // seat 3 leads its eight, and the human is next.
    EXPECT_EQ(engine.currentSeat(), 0);
    EXPECT_EQ(engine.lastSeat(), 3);
    ASSERT_EQ(engine.lastPlay().size(), 1u);
    EXPECT_EQ(engine.lastPlay().front().id, card(8, kDiamonds).id);
    EXPECT_EQ(engine.passCount(), 0);
    EXPECT_FALSE(engine.isOver());
}

TEST(BigTwoScore, TheHumansWinWithFiveCardsGainsTheirPointsAndTheBonus) {
    BigTwoEngine engine = engineWith({card(3, kDiamonds), card(3, kClubs), card(3, kHearts), card(9, kSpades),
                                      card(9, kHearts)},
                                     {card(8, 0), card(10, 1)}, {card(10, 0), card(11, 0)}, {card(13, 0), card(14, 0)});
    ASSERT_EQ(engine.currentSeat(), 0);
    // Plays the whole hand as a full house of threes over nines. Going out adds 450 to the 175 for
    // five cards.
    ASSERT_TRUE(engine.playHuman(idsOf(engine.hands()[0])));
    EXPECT_EQ(engine.winnerSeat(), 0);
    EXPECT_EQ(engine.score(), 175 + 450);
    // After the end plays and passes are refused; the hint is still computed.
    EXPECT_FALSE(engine.playHuman({card(8, 0).id}));
    EXPECT_FALSE(engine.passHuman());
}

TEST(BigTwoScore, AComputerWinKeepsTheHumansPointsAndTheHintStaysComputed) {
    BigTwoEngine engine = engineWith({card(3, kDiamonds), card(4, kSpades), card(9, kHearts)}, {card(5, 0)},
                                     {card(10, 0), card(11, 0)}, {card(13, 0), card(14, 0)});
    // Seat 1 answers with its only card, the five of spades, and wins. The human keeps 35 for one
    // card played.
    ASSERT_TRUE(engine.playHuman({card(3, kDiamonds).id}));
    EXPECT_EQ(engine.winnerSeat(), 1);
    EXPECT_EQ(engine.score(), 35);
    EXPECT_FALSE(engine.playHuman({card(4, kSpades).id}));
    const auto hint = engine.findHintForHuman();
    ASSERT_TRUE(hint);  // against seat 1's five: the nine
    // Against the five of spades (23), the four of spades (19) cannot beat it, so the weakest
    // beating card is the nine of hearts.
    EXPECT_EQ(hint->front().id, card(9, kHearts).id);
}

TEST(BigTwoInput, UnknownIdsInvalidSetsAndWeakPlaysAreRefused) {
    BigTwoEngine engine = engineWith({card(3, kDiamonds), card(4, kSpades), card(4, kHearts), card(9, kHearts)},
                                     {card(5, 0), card(6, 0)}, {card(10, 0), card(11, 0)}, {card(13, 0), card(14, 0)});
    // In turn, these are refused: an empty set, an unknown id, and a three with a nine, which is
    // not a set. None of them may change the hand or the score.
    EXPECT_FALSE(engine.playHuman({}));
    EXPECT_FALSE(engine.playHuman({999}));
    EXPECT_FALSE(engine.playHuman({card(3, kDiamonds).id, card(9, kHearts).id}));
    EXPECT_FALSE(engine.canBeat({card(4, kSpades), card(4, kHearts), card(9, kHearts), card(3, kDiamonds)}));
    EXPECT_EQ(engine.hands()[0].size(), 4u);
    EXPECT_EQ(engine.score(), 0);
}

TEST(BigTwoGame, HintThenPlayOrPassEndsEveryDeal) {
    for (std::int64_t seed = 1; seed <= 30; ++seed) {
        BigTwoEngine engine(seed);
        int turns = 0;
        // Each turn, the human plays the hint when it beats the table and passes otherwise. The
        // 200-turn cap stops a stuck game from looping forever.
        while (!engine.isOver() && turns++ < 200) {
            ASSERT_EQ(engine.currentSeat(), 0);
            const auto hint = engine.findHintForHuman();
            if (hint && engine.canBeat(*hint)) {
                ASSERT_TRUE(engine.playHuman(idsOf(*hint))) << seed;
            } else {
                ASSERT_TRUE(engine.passHuman()) << seed;
            }
        }
        ASSERT_TRUE(engine.isOver()) << seed;
        const int humanPlayed = 13 - static_cast<int>(engine.hands()[0].size());
        // The score is 35 for each card the human played, plus 450 only when seat 0 went out.
        EXPECT_EQ(engine.score(), 35 * humanPlayed + (engine.winnerSeat() == 0 ? 450 : 0)) << seed;
    }
}

}  // namespace
}  // namespace tolvaren
