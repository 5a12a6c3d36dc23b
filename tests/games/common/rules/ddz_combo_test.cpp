// The climbing-game cards: natural order, labels, the classifier and the
// beat test, as one table of cases.
#include "games/common/rules/ddz_card.h"

#include "ddz_cards_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace tolvaren {
namespace {

using testing::cardsOf;

// The ids after sorting, 1, 4, 3, 5, 2, 0, trace the order: big joker (17), small joker (16), then
// the 2 (rank 15), the A, and the two threes with suit 0 ahead of suit 2. So the order runs from
// the highest rank down, and equal ranks go by rising suit.
TEST(DdzCard, NaturalOrderPutsTheBigJokerFirstAndEqualRanksBySuit) {
    // Each brace is id, rank, suit, the order cardsOf passes them in; the jokers carry suit 4, as
    // cardsOf gives them.
    std::vector<DdzCard> cards{{0, 3, 2}, {1, 17, 4}, {2, 3, 0}, {3, 15, 1}, {4, 16, 4}, {5, 14, 3}};
    sortNatural(cards);
    std::vector<int> ids;
    for (const auto& card : cards) {
        ids.push_back(card.id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 4, 3, 5, 2, 0}));
    // A negative compareTo puts the first card earlier. At equal rank, suit 0 comes before suit 3,
    // and rank 6 comes before rank 5, so the rank-5 card compares greater.
    EXPECT_LT(DdzCard(0, 5, 0).compareTo(DdzCard(1, 5, 3)), 0);
    EXPECT_GT(DdzCard(0, 5, 0).compareTo(DdzCard(1, 6, 3)), 0);
}

TEST(DdzCard, LabelsAndDisplayConventions) {
    const struct {
        int rank, suit;
        const char* label;
        const char* symbol;
        bool red, joker;
        const char* chinese;
    } cases[] = {
        {3, 0, "3", "♠", false, false, "3"},   {10, 1, "10", "♥", true, false, "10"},
        {11, 2, "J", "♣", false, false, "J"},  {12, 3, "Q", "♦", true, false, "Q"},
        {13, 0, "K", "♠", false, false, "K"},  {14, 1, "A", "♥", true, false, "A"},
        {15, 2, "2", "♣", false, false, "2"},  {16, 4, "SJ", "★", false, true, "小王"},
        {17, 4, "BJ", "★", true, true, "大王"},
    };
    // Without the flag ddzRankText matches rankLabel; with it only the two jokers change, to the
    // Chinese labels in the table.
    for (const auto& c : cases) {
        const DdzCard card(0, c.rank, c.suit);
        EXPECT_EQ(card.rankLabel(), QString::fromUtf8(c.label));
        EXPECT_EQ(ddzSuitSymbol(card), QString::fromUtf8(c.symbol));
        EXPECT_EQ(ddzIsRed(card), c.red) << c.label;
        EXPECT_EQ(ddzHasJokerFace(card), c.joker);
        EXPECT_EQ(ddzRankText(card, false), QString::fromUtf8(c.label));
        EXPECT_EQ(ddzRankText(card, true), QString::fromUtf8(c.chinese));
    }
}

// The cards are written as cardsOf reads them; an invalid hand expects a rank and a length of
// zero.
struct ComboCase {
    const char* cards;
    DdzHandType type;
    int rank;
    int length;
};

// The 2 (rank 15) stops sequences: "J Q K A 2" and "K K A A 2 2" are refused though their numbers
// run on from 14 to 15. A sequence is ranked by its highest card and a group by its repeated rank,
// as "3 3 3 A A" ranked 3 shows. Four of a kind with a pair, and two triples in a row, are not
// types here.
TEST(DdzCombo, EvaluateComboClassifiesEachTypeWithFallThrough) {
    const ComboCase cases[] = {
        {"", DdzHandType::invalid, 0, 0},
        {"7", DdzHandType::single, 7, 1},
        {"BJ", DdzHandType::single, 17, 1},
        {"9 9", DdzHandType::pair, 9, 2},
        {"SJ BJ", DdzHandType::rocket, 17, 2},
        {"9 10", DdzHandType::invalid, 0, 0},
        {"2 2 2", DdzHandType::triple, 15, 3},
        {"7 7 7 7", DdzHandType::bomb, 7, 4},
        {"7 7 7 BJ", DdzHandType::tripleOne, 7, 4},
        {"7 7 8 8", DdzHandType::invalid, 0, 0},
        {"3 3 3 A A", DdzHandType::tripleTwo, 3, 5},
        {"3 3 3 A K", DdzHandType::invalid, 0, 0},
        {"10 J Q K A", DdzHandType::straight, 14, 5},
        {"J Q K A 2", DdzHandType::invalid, 0, 0},
        {"3 4 5 6 7 8", DdzHandType::straight, 8, 6},  // distinct and consecutive: no double straight check
        {"3 3 4 4 5 5", DdzHandType::doubleStraight, 5, 6},
        {"3 3 4 4", DdzHandType::invalid, 0, 0},
        {"3 3 3 4 4 4", DdzHandType::invalid, 0, 0},
        {"Q Q K K A A", DdzHandType::doubleStraight, 14, 6},
        {"K K A A 2 2", DdzHandType::invalid, 0, 0},
        {"3 3 4 4 6 6", DdzHandType::invalid, 0, 0},
        {"3 4 5 6 8", DdzHandType::invalid, 0, 0},
        {"5 5 5 5 6 6", DdzHandType::invalid, 0, 0},
    };
    for (const auto& c : cases) {
        const auto cards = cardsOf(c.cards);
        const DdzCombo combo = evaluateDdzCombo(cards);
        EXPECT_EQ(combo.type(), c.type) << c.cards;
        EXPECT_EQ(combo.rank(), c.rank) << c.cards;
        EXPECT_EQ(combo.length(), c.length) << c.cards;
        // A valid combo holds every card it was given; an invalid one holds none.
        EXPECT_EQ(combo.cards().size(), c.type == DdzHandType::invalid ? 0u : cards.size()) << c.cards;
    }
}

TEST(DdzCombo, TheResultHoldsASortedCopyAndLeavesTheGivenListAlone) {
    const std::vector<DdzCard> given{{0, 3, 0}, {1, 5, 0}, {2, 4, 0}, {3, 7, 0}, {4, 6, 0}};
    const DdzCombo combo = evaluateDdzCombo(given);
    // The caller's list keeps its order, while the combo's copy is sorted naturally, with rank 7
    // first and rank 3 last.
    EXPECT_EQ(given[1].rank, 5);
    ASSERT_EQ(combo.cards().size(), 5u);
    EXPECT_EQ(combo.cards().front().rank, 7);
    EXPECT_EQ(combo.cards().back().rank, 3);
}

TEST(DdzCombo, CanBeatFollowsTheRules) {
    const struct {
        const char* mine;
        const char* table;  // nullptr: a clear table
        bool beats;
    } cases[] = {
        {"", nullptr, false},                          // invalid never beats
        {"3", nullptr, true},                          // a clear table takes anything valid
        {"4", "3", true},
        {"3", "3", false},
        {"4 4 4 5 5", "3 3 3 A A", true},
        {"3 4 5 6 7", "3 4 5 6 7 8", false},            // another length
        {"4 5 6 7 8 9", "3 4 5 6 7 8", true},
        {"5 5 5 5", "10 J Q K A", true},               // a bomb beats a straight
        {"5 5 5 5", "3 3 4 4 5 5", true},
        {"8 8 8 8", "5 5 5 5", true},
        {"5 5 5 5", "8 8 8 8", false},
        {"SJ BJ", "2 2 2 2", true},                     // the rocket beats a bomb
        {"2 2 2 2", "SJ BJ", false},                    // nothing beats the rocket
        {"A A", "3", false},                            // another type
        {"4 4", "3 3", true},
    };
    for (const auto& c : cases) {
        // An empty optional stands for a clear table. The table's cards get ids from 100, so they
        // share none with the hand played.
        std::optional<DdzCombo> table;
        if (c.table) {
            table = evaluateDdzCombo(cardsOf(c.table, 100));
        }
        // Across the cases, a hand of the same type and length must rise in rank; a bomb beats any
        // other type and any lower bomb; the rocket beats everything.
        EXPECT_EQ(evaluateDdzCombo(cardsOf(c.mine)).canBeat(table), c.beats)
            << c.mine << " on " << (c.table ? c.table : "(clear)");
    }
}

}  // namespace
}  // namespace tolvaren
