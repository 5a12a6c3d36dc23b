// The dou dizhu engine: the deal, the bidding, turns and passes, the
// computer players' choice, the points and refused input.
#include "games/dou_dizhu/logic/dou_dizhu_engine.h"

#include "core/random/seeded_random.h"
#include "games/common/rules/ddz_cards_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

using testing::cardsOf;
using testing::ranksOf;

// Collects card ids into a set, so comparisons ignore card order; an empty vector gives an empty
// set.
std::set<int> idsOf(const std::vector<DdzCard>& cards) {
    std::set<int> ids;
    for (const auto& card : cards) {
        ids.insert(card.id);
    }
    return ids;
}

// Returns true when each neighbour pair has compareTo no greater than zero. Empty and one-card
// vectors count as sorted.
bool isSorted(const std::vector<DdzCard>& cards) {
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (cards[i - 1].compareTo(cards[i]) > 0) {
            return false;
        }
    }
    return true;
}

// Hands for seats 0, 1 and 2 written as ranks, with ids kept apart.
DouDizhuEngine engineWith(const char* human, const char* seat1, const char* seat2, const char* bottom = "") {
    // The seed-1 deal is replaced at once by setDeal. The four groups get offsets 0, 100, 200 and
    // 300, so the same rank in two hands still gets two different ids.
    DouDizhuEngine engine(1);
    engine.setDeal({cardsOf(human, 0), cardsOf(seat1, 100), cardsOf(seat2, 200)}, cardsOf(bottom, 300));
    return engine;
}

// Seventeen cards in each hand plus three in the bottom make 54. The union of ids must hold 54
// distinct values running from 0 to 53, so no card is dealt twice. The deal leaves the engine
// bidding with no landlord, shown as -1.
TEST(DouDizhuDeal, FiftyFourDistinctCardsInThreeSortedHandsAndTheBottom) {
    DouDizhuEngine engine(20261216);
    std::set<int> ids;
    for (const auto& hand : engine.hands()) {
        EXPECT_EQ(hand.size(), 17u);
        EXPECT_TRUE(isSorted(hand));
        for (const auto& card : hand) {
            ids.insert(card.id);
        }
    }
    EXPECT_EQ(engine.bottomCards().size(), 3u);
    EXPECT_TRUE(isSorted(engine.bottomCards()));
    for (const auto& card : engine.bottomCards()) {
        ids.insert(card.id);
    }
    EXPECT_EQ(ids.size(), 54u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 53);
    EXPECT_EQ(engine.phase(), DdzPhase::bidding);
    EXPECT_EQ(engine.landlordSeat(), -1);
}

// A SeededRandom with the engine's seed replays the shuffle of ids 0 to 53, and its first 17 cards
// must be seat 0's hand. The second dealOnce call draws from the same generator after reset.
// Matching it shows that reset goes on with the generator instead of reseeding it.
TEST(DouDizhuDeal, OneShuffleOfTheSeedInIdOrderAndResetContinuesTheGenerator) {
    const std::int64_t seed = 987654;
    DouDizhuEngine engine(seed);
    SeededRandom random(static_cast<std::uint64_t>(seed));
    // The generator is captured by reference, so each call advances the shared sequence just as
    // the engine does.
    auto dealOnce = [&random] {
        std::vector<int> deck(54);
        for (int i = 0; i < 54; ++i) {
            deck[static_cast<std::size_t>(i)] = i;
        }
        random.shuffle(deck);
        // Comparing as a set ignores the sorting the engine applies to each hand.
        return std::set<int>(deck.begin(), deck.begin() + 17);
    };
    EXPECT_EQ(idsOf(engine.hands()[0]), dealOnce());
    engine.reset();
    EXPECT_EQ(idsOf(engine.hands()[0]), dealOnce());
    // Ids follow rank then suit, with the jokers last.
    for (const auto& card : engine.hands()[1]) {
        if (card.id < 52) {
            // For example, id 13 gives rank 3 + 13 / 4 = 6 and suit 13 % 4 = 1.
            EXPECT_EQ(card.rank, 3 + card.id / 4);
            EXPECT_EQ(card.suit, card.id % 4);
        } else {
            EXPECT_EQ(card.rank, card.id == 52 ? 16 : 17);
        }
    }
}

// The human sits at seat 0, so the call makes seat 0 the landlord. Its hand grows from 17 to 20
// with every bottom id and stays sorted, and it must lead at once.
TEST(DouDizhuBidding, TheCallerTakesTheBottomCardsAndLeads) {
    DouDizhuEngine engine(42);
    const auto bottom = idsOf(engine.bottomCards());
    // true is the human's call.
    engine.callLandlord(true);
    EXPECT_EQ(engine.landlordSeat(), 0);
    EXPECT_EQ(engine.phase(), DdzPhase::playing);
    EXPECT_EQ(engine.currentSeat(), 0);
    EXPECT_EQ(engine.hands()[0].size(), 20u);
    EXPECT_TRUE(isSorted(engine.hands()[0]));
    for (const int id : bottom) {
        EXPECT_TRUE(idsOf(engine.hands()[0]).contains(id));
    }
    EXPECT_EQ(engine.bottomCards().size(), 3u);  // kept for display
    EXPECT_FALSE(engine.humanMayPass());           // the landlord must lead
    engine.callLandlord(false);                    // no second round
    EXPECT_EQ(engine.landlordSeat(), 0);
}

// Only the two computer hands are compared after the human declines, since the human's bomb of
// threes has no effect. The strengths in the case comments decide the landlord, and an equal
// strength goes to seat 1.
TEST(DouDizhuBidding, DecliningLetsTheStrongerComputerHandWinATieGoingToSeatOne) {
    const struct {
        const char* seat1;
        const char* seat2;
        int landlord;
    } cases[] = {
        {"A 4 5", "2 4 5", 2},  // 1 against 3
        {"2 4 5", "A A 5", 1},  // 3 against 2
        {"2 4 6", "SJ 6 7", 1},  // 3 against 3: seat 1
    };
    for (const auto& c : cases) {
        // The same human hand and bottom "7 8 9" are used in every case, so only the computer
        // hands differ.
        DouDizhuEngine engine = engineWith("3 3 3 3 4 4 4 4", c.seat1, c.seat2, "7 8 9");
        engine.callLandlord(false);
        EXPECT_EQ(engine.landlordSeat(), c.landlord) << c.seat1 << " / " << c.seat2;
    }
    // handStrength is static and can be checked on a hand without an engine.
    EXPECT_EQ(DouDizhuEngine::handStrength(cardsOf("2 2 SJ BJ A K 3")), 13);
}

// Declining runs the computer turns inside callLandlord. Seat 1 wins the bid, takes "10 10 J" and
// leads, seat 2 passes, and control stops at seat 0. With a combination on the table and one pass
// counted, the human is now allowed to pass.
TEST(DouDizhuBidding, AComputerLandlordLeadsAtOnceAndTheOtherAnswersBeforeTheHuman) {
    DouDizhuEngine engine = engineWith("Q Q K K", "2 4 5 6", "2 7 8 9", "10 10 J");
    engine.callLandlord(false);
    EXPECT_EQ(engine.landlordSeat(), 1);
    // Seat 1 led its pair of tens, seat 2 had no pair, and now the human is to act.
    EXPECT_EQ(engine.currentSeat(), 0);
    ASSERT_TRUE(engine.lastCombo());
    EXPECT_EQ(engine.lastSeat(), 1);
    EXPECT_EQ(ranksOf(engine.lastCombo()->cards()), QStringLiteral("10 10"));
    EXPECT_EQ(engine.passCount(), 1);
    EXPECT_TRUE(engine.humanMayPass());
}

// One row of the choice table: the computer's hand, the combination on the table, and the play
// expected from findLegalPlay.
struct ChoiceCase {
    const char* hand;
    const char* table;     // nullptr: leading
    const char* expected;  // nullptr: pass
};

// Each row is fed to the static findLegalPlay. The leading rows show a triple taking the lowest
// single without breaking the K pair, a pair preferred to the lone 3, and "5 5 5 5 K" leading a
// single 5. The following rows show a bomb split to answer a single. The fallback rows show that a
// bomb is used only when no card of the type beats the table, then the rocket, and that a bomb
// cannot beat a higher bomb or the rocket.
TEST(DouDizhuChoice, LeadingFollowingAndTheBombAndRocketFallbacks) {
    const ChoiceCase cases[] = {
        // Leading: triple with the lowest single, a pair, a single.
        {"9 9 9 K K A", nullptr, "9 9 9 A"},
        {"9 9 9 K K", nullptr, "9 9 9"},
        {"5 5 5 5 K", nullptr, "5"},
        {"3 6 6 8 8", nullptr, "6 6"},
        {"3 5 7", nullptr, "3"},
        // Following each type.
        {"4 4 4 4", "3", "4"},
        {"3 SJ BJ", "2", "SJ"},
        {"3 3 6 7 7 8 8", "5 5", "7 7"},
        {"6 6 7 7 7", "5 5 5", "7 7 7"},
        {"4 8 8 8", "3 5 5 5", "4 8 8 8"},
        {"8 8 8 9 9 9 9", "3 3 5 5 5", "8 8 8 9 9"},
        {"4 5 6 7 8 9", "3 4 5 6 7", "4 5 6 7 8"},
        {"4 4 5 5 6 6 7 7", "3 3 4 4 5 5", "4 4 5 5 6 6"},
        {"3 3 3 3 9 9 9 9", "5 5 5 5", "9 9 9 9"},
        // Nothing of the type: a bomb, then the rocket, else pass.
        {"8 8 8", "3 3 5 5 5", nullptr},
        {"4 8 8 8 SJ BJ", "3 3 5 5 5", "SJ BJ"},
        {"3 3 3 3 K", "A", "3 3 3 3"},
        {"3 3 3 3 4 5 6 7", "10 J Q K A", "3 3 3 3"},
        {"3 3 3 3 SJ BJ", "5 5 5 5", "SJ BJ"},
        {"6 6 6 6", "9 9 9 9", nullptr},
        {"2 2 2 2", "SJ BJ", nullptr},
        {"BJ 2 2", "SJ", "BJ"},
    };
    for (const auto& c : cases) {
        // An empty optional means the computer is leading onto a clear table.
        std::optional<DdzCombo> table;
        if (c.table) {
            // Table cards take ids from 100, so they never share ids with the hand, whose ids
            // start at 0.
            table = DouDizhuEngine::evaluateCombo(cardsOf(c.table, 100));
        }
        const auto play = DouDizhuEngine::findLegalPlay(cardsOf(c.hand), table);
        if (!c.expected) {
            EXPECT_FALSE(play) << c.hand << " on " << c.table;
            continue;
        }
        ASSERT_TRUE(play) << c.hand;
        EXPECT_EQ(ranksOf(play->cards()), QString::fromLatin1(c.expected)) << c.hand;
        // canBeat also accepts the empty table of a leading case, so every chosen play is checked
        // against the table it answers.
        EXPECT_TRUE(play->canBeat(table)) << c.hand;
    }
}

// The hand holds three nines in suits 3, 1 and 0. After sortNatural, a single nine played on a 5
// must be the suit-0 card with id 3, which shows that the choice takes the first card of a sorted
// rank group.
TEST(DouDizhuChoice, TheFirstCardsOfAGroupAreTheLowestSuits) {
    const std::vector<DdzCard> hand{{1, 9, 3}, {2, 9, 1}, {3, 9, 0}, {4, 12, 2}};
    auto sorted = hand;
    sortNatural(sorted);
    const auto play = DouDizhuEngine::findLegalPlay(sorted, DouDizhuEngine::evaluateCombo({DdzCard(50, 5, 0)}));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->cards().front().id, 3);  // the nine of spades
}

// The human calls and leads a pair of 3s. Neither computer holds a pair, so both pass, and the
// second pass clears the table and sets passCount back to 0. The lead returns to seat 0, which may
// not pass, and the hint on a clear table is the lowest single, 7.
TEST(DouDizhuTurns, TwoPassesClearTheTableAndTheHumanMustLead) {
    DouDizhuEngine engine = engineWith("3 3 7 8", "4 6", "5 9");
    engine.callLandlord(true);
    // The landlord is leading, so a pass is refused.
    EXPECT_FALSE(engine.passHuman());
    EXPECT_TRUE(engine.playHumanCards(idsOf(cardsOf("3 3", 0))));
    // Neither computer holds a pair: both passed, the table is clear.
    EXPECT_EQ(engine.currentSeat(), 0);
    EXPECT_FALSE(engine.lastCombo());
    EXPECT_EQ(engine.passCount(), 0);
    EXPECT_FALSE(engine.humanMayPass());
    EXPECT_FALSE(engine.passHuman());
    const auto hint = engine.findHintForHuman();
    ASSERT_TRUE(hint);
    EXPECT_EQ(ranksOf(*hint), QStringLiteral("7"));
}

// Refused calls must leave every hand as it was: a play during bidding, an empty selection, and
// the invalid 3 and 7. Unknown ids are then added to a valid pair. Id 101 belongs to seat 1's
// group, yet seat 1 still holds both of its cards afterwards, so the human's play only takes ids
// from seat 0's own hand.
TEST(DouDizhuTurns, RefusedPlaysChangeNothing) {
    DouDizhuEngine engine = engineWith("3 3 7 8", "4 6", "5 9");
    const std::set<int> pair = idsOf(cardsOf("3 3", 0));
    EXPECT_FALSE(engine.playHumanCards(pair));  // still bidding
    EXPECT_FALSE(engine.findHintForHuman());
    engine.callLandlord(true);
    EXPECT_FALSE(engine.playHumanCards({}));
    EXPECT_FALSE(engine.playHumanCards({0, 2}));  // 3 and 7: invalid
    EXPECT_EQ(engine.hands()[0].size(), 4u);
    // Ids that are not in the hand are ignored.
    std::set<int> withStrangers = pair;
    withStrangers.insert(101);
    withStrangers.insert(999);
    EXPECT_TRUE(engine.playHumanCards(withStrangers));
    EXPECT_EQ(engine.hands()[0].size(), 2u);
    EXPECT_EQ(engine.hands()[1].size(), 2u);
}

// Each play's ids are found by rank in seat 0's hand. The computers hold no pairs, bombs or jokers
// and have nothing to answer with, so the human plays every step. The score adds up across the
// plays, and after the final 7 empties the hand, both playing and passing are refused.
TEST(DouDizhuPoints, CardsBombsTheRocketAndTheWin) {
    DouDizhuEngine engine = engineWith("3 3 5 5 5 5 7 SJ BJ", "4 6 8 10 Q", "4 6 8 10 K");
    engine.callLandlord(true);
    const struct {
        const char* cards;
        int score;
    } plays[] = {
        {"3 3", 50},               // 25 a card
        {"5 5 5 5", 50 + 250},     // and 150 for a bomb
        {"SJ BJ", 300 + 200},      // or the rocket
        {"7", 500 + 25 + 500},     // the last card wins for the landlord's side
    };
    for (const auto& play : plays) {
        // Selecting by rank takes every card of that rank, for example all four fives, whatever
        // their ids are.
        std::set<int> ranks;
        for (const auto& wanted : cardsOf(play.cards)) {
            ranks.insert(wanted.rank);
        }
        std::set<int> ids;
        for (const auto& card : engine.hands()[0]) {
            if (ranks.contains(card.rank)) {
                ids.insert(card.id);
            }
        }
        ASSERT_TRUE(engine.playHumanCards(ids)) << play.cards;
        EXPECT_EQ(engine.score(), play.score) << play.cards;
    }
    EXPECT_EQ(engine.phase(), DdzPhase::finished);
    EXPECT_EQ(engine.winnerSeat(), 0);
    EXPECT_TRUE(engine.humanSideWon());
    EXPECT_FALSE(engine.playHumanCards({}));
    EXPECT_FALSE(engine.passHuman());
}

// The human plays no card, so the 500 comes only from the farmers' win and no card points are
// added. A win by seat 2, the other farmer, counts for the human's side.
TEST(DouDizhuPoints, AFarmerWinsWhenTheOtherFarmerEmptiesFirstInsideTheComputerTurns) {
    DouDizhuEngine engine = engineWith("5 6", "3 4", "K");
    engine.callLandlord(false);  // tie: seat 1 leads its 3, seat 2 answers with K and is out
    EXPECT_EQ(engine.landlordSeat(), 1);
    EXPECT_EQ(engine.phase(), DdzPhase::finished);
    EXPECT_EQ(engine.winnerSeat(), 2);
    EXPECT_TRUE(engine.humanSideWon());
    EXPECT_EQ(engine.score(), 500);
}

// Seat 1 leads its only card and wins as landlord during callLandlord, so the human's farmer side
// loses and scores 0. reset then deals again: the engine is back in bidding with 17 cards for seat
// 0.
TEST(DouDizhuPoints, AComputerLandlordWinningLeavesTheHumanWithoutTheBonus) {
    DouDizhuEngine engine = engineWith("5 6", "3", "4");
    engine.callLandlord(false);
    EXPECT_EQ(engine.winnerSeat(), 1);
    EXPECT_FALSE(engine.humanSideWon());
    EXPECT_EQ(engine.score(), 0);
    engine.reset();
    EXPECT_EQ(engine.phase(), DdzPhase::bidding);
    EXPECT_EQ(engine.hands()[0].size(), 17u);
}

// Even seeds call and odd seeds decline, so both kinds of landlord are tested. The computers move
// inside each human call, so every loop pass must find seat 0 to act. The 200-turn cap ends a game
// that never finishes instead of hanging the test.
TEST(DouDizhuTurns, AWholeSeededGamePlayedByTheHintEndsWithOneEmptyHand) {
    for (std::int64_t seed : {1, 7, 123456, 2147483647}) {
        DouDizhuEngine engine(seed);
        engine.callLandlord(seed % 2 == 0);
        int turns = 0;
        while (engine.phase() == DdzPhase::playing && turns++ < 200) {
            ASSERT_EQ(engine.currentSeat(), 0);
            if (const auto hint = engine.findHintForHuman()) {
                ASSERT_TRUE(engine.playHumanCards(idsOf(*hint)));
            } else {
                ASSERT_TRUE(engine.passHuman());
            }
        }
        ASSERT_EQ(engine.phase(), DdzPhase::finished);
        // The winner is the seat whose hand emptied. Fewer than 54 cards left overall shows that
        // cards were really played.
        EXPECT_TRUE(engine.hands()[static_cast<std::size_t>(engine.winnerSeat())].empty());
        int cards = 0;
        for (const auto& hand : engine.hands()) {
            cards += static_cast<int>(hand.size());
        }
        EXPECT_LT(cards, 54);
    }
}

}  // namespace
}  // namespace tolvaren
