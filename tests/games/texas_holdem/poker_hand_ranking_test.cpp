// Five-card values counted over every hand of the deck, the ordering of
// scores, and the best of seven checked against a classifier that works
// from rank and suit counts of all seven cards.
#include "core/random/seeded_random.h"
#include "games/texas_holdem/logic/texas_holdem_engine.h"
#include "poker_cards_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tolvaren {
namespace {

using testing::pokerCards;

// Ranks run from 2 to 14 with the ace as 14, and suits from 0 to 3 in the order spades, hearts,
// clubs, diamonds, as the symbol table below pins down; only suits 1 and 3 are red.
TEST(PokerCard, LabelsSymbolsColoursAndTheDeckOrder) {
    EXPECT_EQ(PokerCard(2, 0).rankLabel(), QStringLiteral("2"));
    // Ten is labelled "10" here, not the "T" that the test fixture parses.
    EXPECT_EQ(PokerCard(10, 0).rankLabel(), QStringLiteral("10"));
    EXPECT_EQ(PokerCard(11, 0).rankLabel(), QStringLiteral("J"));
    EXPECT_EQ(PokerCard(12, 0).rankLabel(), QStringLiteral("Q"));
    EXPECT_EQ(PokerCard(13, 0).rankLabel(), QStringLiteral("K"));
    EXPECT_EQ(PokerCard(14, 0).rankLabel(), QStringLiteral("A"));
    const QString symbols[4] = {QStringLiteral("♠"), QStringLiteral("♥"), QStringLiteral("♣"), QStringLiteral("♦")};
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(PokerCard(5, suit).suitSymbol(), symbols[suit]);
        EXPECT_EQ(PokerCard(5, suit).isRed(), suit == 1 || suit == 3);
    }
    // The ordered deck runs suit by suit, thirteen ranks each: index 27 gives suit 27 / 13 = 2 and
    // rank 27 % 13 + 2 = 3, the three of clubs.
    const auto deck = orderedPokerDeck();
    ASSERT_EQ(deck.size(), 52u);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        EXPECT_EQ(deck[i].suit, static_cast<int>(i / 13));
        EXPECT_EQ(deck[i].rank, static_cast<int>(i % 13) + 2);
    }
}

// Categories run from 0 to 8. Any index outside that range, such as 9, -1 or 12, falls back to the
// high-card name in either language.
TEST(PokerHandScore, NamesInBothLanguagesAndOutOfRangeAsHighCard) {
    EXPECT_EQ(PokerHandScore::englishName(0), QStringLiteral("High Card"));
    EXPECT_EQ(PokerHandScore::englishName(2), QStringLiteral("Two Pair"));
    EXPECT_EQ(PokerHandScore::englishName(6), QStringLiteral("Full House"));
    EXPECT_EQ(PokerHandScore::englishName(8), QStringLiteral("Straight Flush"));
    EXPECT_EQ(PokerHandScore::chineseName(6), QStringLiteral("葫芦"));
    EXPECT_EQ(PokerHandScore::chineseName(8), QStringLiteral("同花顺"));
    EXPECT_EQ(PokerHandScore::englishName(9), QStringLiteral("High Card"));
    EXPECT_EQ(PokerHandScore::englishName(-1), QStringLiteral("High Card"));
    EXPECT_EQ(PokerHandScore::chineseName(12), QStringLiteral("高牌"));
}

// Every five-card hand of the deck, by category.
TEST(PokerHandRanking, AllFiveCardHandsFallIntoTheKnownCounts) {
    const auto deck = orderedPokerDeck();
    // Counts by category index, from 0 for high card to 8 for straight flush.
    std::array<long, 9> counts{};
    std::vector<PokerCard> five(5);
    long straightFlushAceHigh = 0;
    // Strictly rising indices a < b < c < d < e visit each five-card subset exactly once,
    // 2,598,960 hands in all. The vector is reused, and only its slots are overwritten.
    for (std::size_t a = 0; a < 52; ++a) {
        five[0] = deck[a];
        for (std::size_t b = a + 1; b < 52; ++b) {
            five[1] = deck[b];
            for (std::size_t c = b + 1; c < 52; ++c) {
                five[2] = deck[c];
                for (std::size_t d = c + 1; d < 52; ++d) {
                    five[3] = deck[d];
                    for (std::size_t e = d + 1; e < 52; ++e) {
                        five[4] = deck[e];
                        const PokerHandScore score = TexasHoldemEngine::evaluate5(five);
                        ++counts[static_cast<std::size_t>(score.category())];
                        // A straight flush keeps one tiebreak, its top rank, so a front of 14
                        // marks a royal flush.
                        if (score.category() == 8 && score.tiebreak().front() == 14) {
                            ++straightFlushAceHigh;
                        }
                    }
                }
            }
        }
    }
    // These nine counts sum to 2,598,960. Straights (10 top ranks times 1020 suit patterns =
    // 10,200) and flushes (4 suits times 1277 rank sets = 5,108) both leave out the 40 straight
    // flushes.
    const std::array<long, 9> expected{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40};
    EXPECT_EQ(counts, expected);
    // One royal flush per suit.
    EXPECT_EQ(straightFlushAceHigh, 4);
}

// One hand in the fixture's text form, with its expected category and its tiebreak ranks in the
// order they are compared; the seven-card tests reuse it.
struct FiveCase {
    const char* cards;
    int category;
    std::vector<int> tiebreak;
};

// Straights keep only their top rank, and the ace plays low only in A-2-3-4-5, which scores 5.
// A-K-4-3-2 and Q-K-A-2-3 do not wrap, so they stay high cards. Grouped ranks lead the tiebreak: a
// full house is {triple, pair}, two pair is {high pair, low pair, kicker}, and the singles follow
// in falling order.
TEST(PokerHandRanking, FiveCardValues) {
    const FiveCase cases[] = {
        {"As Ks Qs Js Ts", 8, {14}},
        {"Ah 2s 3c 4d 5h", 4, {5}},
        {"Ah 2h 3h 4h 5h", 8, {5}},
        {"Ah Kd 4c 3s 2h", 0, {14, 13, 4, 3, 2}},
        {"Qs Kh Ad 2c 3h", 0, {14, 13, 12, 3, 2}},
        {"3s 3h 3c 2d 2h", 6, {3, 2}},
        {"Ts Th 5c 5d Kh", 2, {10, 5, 13}},
        {"9s 9h 9c 9d 2h", 7, {9, 2}},
        {"7s 7h 7c Kd 2h", 3, {7, 13, 2}},
        {"4s 4h Ac Kd 2h", 1, {4, 14, 13, 2}},
        {"2c 9c Jc 4c 7c", 5, {11, 9, 7, 4, 2}},
        {"6d 7h 8s 9c Td", 4, {10}},
    };
    // The card text is streamed into each failure, so a broken case names itself.
    for (const FiveCase& c : cases) {
        const PokerHandScore score = TexasHoldemEngine::evaluate5(pokerCards(c.cards));
        EXPECT_EQ(score.category(), c.category) << c.cards;
        EXPECT_EQ(score.tiebreak(), c.tiebreak) << c.cards;
    }
}

// Two hands and the expected sign of comparing the first with the second.
struct CompareCase {
    const char* first;
    const char* second;
    int sign;  // of first.compareTo(second)
};

TEST(PokerHandRanking, ComparisonsOfFiveCards) {
    const CompareCase cases[] = {
        {"Ah 2s 3c 4d 5h", "2h 3s 4c 5d 6h", -1},      // the wheel loses to six high
        {"3s 3h 3c 2d 2h", "4s 4h 4c 2c 2s", -1},      // full houses by the triple first
        {"2c 9c Jc 4c 7c", "2h 9h Jh 4h 7h", 0},       // same flush ranks, other suit
        {"2c 9c Jc 4c 7c", "3h 9h Jh 4h 7h", -1},      // the last flush card decides
        {"As Ks Qs Js Ts", "9h 9s 9c 9d Ah", 1},       // royal beats quads
        {"Ts Th 5c 5d Kh", "Tc Td 5s 5h Qh", 1},       // two pair by the kicker
        {"Ts Th 5c 5d Kh", "Tc Td 5s 5h Kd", 0},
        {"Ah Kd 4c 3s 2h", "Ah 2s 3c 4d 5h", -1},      // no wrap round the ace
        {"7s 7h 7c Kd 2h", "6s 6h 6c 6d 2d", -1},
        {"4s 4h Ac Kd 2h", "4c 4d Ac Kd 3h", -1},
    };
    for (const CompareCase& c : cases) {
        const PokerHandScore a = TexasHoldemEngine::evaluate5(pokerCards(c.first));
        const PokerHandScore b = TexasHoldemEngine::evaluate5(pokerCards(c.second));
        const int ab = a.compareTo(b);
        const int ba = b.compareTo(a);
        // The result is folded to -1, 0 or 1, so only the sign of compareTo is checked. Checking
        // both orders also demands that swapping the hands flips the sign.
        EXPECT_EQ((ab > 0) - (ab < 0), c.sign) << c.first << " vs " << c.second;
        EXPECT_EQ((ba > 0) - (ba < 0), -c.sign) << c.second << " vs " << c.first;
    }
    // Only the shorter tiebreak list is compared.
    EXPECT_EQ(PokerHandScore(1, {9, 8}).compareTo(PokerHandScore(1, {9, 8, 7, 2})), 0);
    // The category decides before any tiebreak: a pair of nines loses to two pair even against a
    // tiebreak starting at 2.
    EXPECT_LT(PokerHandScore(1, {9, 8}).compareTo(PokerHandScore(2, {2})), 0);
}

// Inputs of fewer than five cards, down to none, come back as category 0 with tiebreak {2}. With
// three pairs, the lone ace outranks the third pair as kicker. Two triples make a full house of
// the higher one over the lower.
TEST(PokerHandRanking, BestOfSevenCases) {
    const FiveCase cases[] = {
        {"2h 9h Jh 4h 5h 6d 3s", 5, {11, 9, 5, 4, 2}},  // a flush beats the straight 2..6
        {"Kh Kd 7s 7c 3h 3d As", 2, {13, 7, 14}},       // three pairs: the two highest and the ace
        {"Ah 2d", 0, {2}},                              // fewer than five cards
        {"", 0, {2}},
        {"As Ks Qs Js Ts 9s 8s", 8, {14}},
        {"5s 5h 5c 9d 9h 9c 2s", 6, {9, 5}},
    };
    for (const FiveCase& c : cases) {
        // evaluateBest7 is given whatever number of cards the text parses to.
        const PokerHandScore score = TexasHoldemEngine::evaluateBest7(pokerCards(c.cards));
        EXPECT_EQ(score.category(), c.category) << c.cards;
        EXPECT_EQ(score.tiebreak(), c.tiebreak) << c.cards;
    }
}

// The best five of seven worked out from how many cards of each rank and
// each suit there are, without looking at any five-card subset.
PokerHandScore classifySeven(const std::vector<PokerCard>& cards) {
    // Indexed directly by rank 2..14, so slots 0 and 1 stay zero; suits index 0..3.
    std::array<int, 15> rankCount{};
    std::array<int, 4> suitCount{};
    for (const PokerCard& card : cards) {
        ++rankCount[static_cast<std::size_t>(card.rank)];
        ++suitCount[static_cast<std::size_t>(card.suit)];
    }
    // The highest straight among the ranks present, 0 when none.
    const auto straightHigh = [](const std::array<bool, 15>& present) {
        // Tries tops from the ace downward and returns the first full run, so the highest straight
        // wins. For a top of 5 the run reaches r = 1, which is read from the ace's slot 14, so
        // A-2-3-4-5 scores 5.
        for (int high = 14; high >= 5; --high) {
            bool run = true;
            for (int r = high; r > high - 5; --r) {
                run = run && present[static_cast<std::size_t>(r == 1 ? 14 : r)];
            }
            if (run) {
                return high;
            }
        }
        return 0;
    };
    // Ranks with at least `n` cards, highest first, leaving out `skip`.
    const auto ranksWith = [&](int n, std::vector<int> skip = {}) {
        std::vector<int> ranks;
        for (int r = 14; r >= 2; --r) {
            // `skip` keeps ranks already used out of the kickers. The count test is "at least n",
            // so with n = 1 a rank holding a pair or a triple still qualifies and can be a kicker.
            if (rankCount[static_cast<std::size_t>(r)] >= n && std::find(skip.begin(), skip.end(), r) == skip.end()) {
                ranks.push_back(r);
            }
        }
        return ranks;
    };
    // Two suits with five cards each would need ten cards, so seven cards can have at most one
    // flush suit, and this loop finds it if there is one.
    int flushSuit = -1;
    for (int s = 0; s < 4; ++s) {
        if (suitCount[static_cast<std::size_t>(s)] >= 5) {
            flushSuit = s;
        }
    }
    // A straight flush must be a straight among the flush suit's own ranks; a straight that uses
    // off-suit cards does not count here.
    if (flushSuit >= 0) {
        std::array<bool, 15> inSuit{};
        for (const PokerCard& card : cards) {
            if (card.suit == flushSuit) {
                inSuit[static_cast<std::size_t>(card.rank)] = true;
            }
        }
        if (const int high = straightHigh(inSuit)) {
            return PokerHandScore(8, {high});
        }
    }
    const auto quads = ranksWith(4);
    if (!quads.empty()) {
        // Quads take the highest other rank present as the kicker: 9999 with KK gives {9, 13}.
        return PokerHandScore(7, {quads[0], ranksWith(1, {quads[0]})[0]});
    }
    const auto trips = ranksWith(3);
    if (!trips.empty()) {
        // ranksWith(2) also returns ranks with three cards, so a second triple serves as the pair:
        // 555 999 2 gives the full house {9, 5}.
        const auto pairs = ranksWith(2, {trips[0]});
        if (!pairs.empty()) {
            return PokerHandScore(6, {trips[0], pairs[0]});
        }
    }
    // The flush is checked after quads and full house and before straights, following the order of
    // the categories.
    if (flushSuit >= 0) {
        std::vector<int> ranks;
        for (const PokerCard& card : cards) {
            if (card.suit == flushSuit) {
                ranks.push_back(card.rank);
            }
        }
        // Sorting through reverse iterators puts the ranks in falling order. resize(5) then drops
        // the sixth and seventh flush cards and keeps the five highest.
        std::sort(ranks.rbegin(), ranks.rend());
        ranks.resize(5);
        return PokerHandScore(5, ranks);
    }
    // Only reached with no flush, so any straight found here draws on ranks from all suits.
    std::array<bool, 15> present{};
    for (int r = 2; r <= 14; ++r) {
        present[static_cast<std::size_t>(r)] = rankCount[static_cast<std::size_t>(r)] > 0;
    }
    if (const int high = straightHigh(present)) {
        return PokerHandScore(4, {high});
    }
    if (!trips.empty()) {
        // Trips with no pair take the two highest other ranks as kickers.
        const auto others = ranksWith(1, {trips[0]});
        return PokerHandScore(3, {trips[0], others[0], others[1]});
    }
    const auto pairs = ranksWith(2);
    if (pairs.size() >= 2) {
        // Two pair uses the two highest pairs, and the kicker is the highest rank left, which may
        // belong to a third pair: KK 77 33 A gives {13, 7, 14}.
        return PokerHandScore(2, {pairs[0], pairs[1], ranksWith(1, {pairs[0], pairs[1]})[0]});
    }
    if (pairs.size() == 1) {
        const auto others = ranksWith(1, {pairs[0]});
        return PokerHandScore(1, {pairs[0], others[0], others[1], others[2]});
    }
    // No pair, triple, flush or straight leaves seven distinct ranks; the five highest are kept.
    auto highs = ranksWith(1);
    highs.resize(5);
    return PokerHandScore(0, highs);
}

TEST(PokerHandRanking, BestOfSevenAgreesWithACountingClassifierOnRandomSets) {
    // A fixed seed makes the 30,000 sampled hands the same on every run, and each failure prints
    // the sample index.
    SeededRandom random(20261216);
    std::array<int, 9> seen{};
    for (int sample = 0; sample < 30000; ++sample) {
        // Each sample shuffles a fresh ordered deck and keeps its first seven cards.
        auto deck = orderedPokerDeck();
        random.shuffle(deck);
        deck.resize(7);
        const PokerHandScore best = TexasHoldemEngine::evaluateBest7(deck);
        const PokerHandScore expected = classifySeven(deck);
        // ASSERT stops the test at the first disagreement instead of reporting every later sample.
        ASSERT_EQ(best.category(), expected.category()) << sample;
        ASSERT_EQ(best.tiebreak(), expected.tiebreak()) << sample;
        ++seen[static_cast<std::size_t>(best.category())];
    }
    // The sample reaches every category below a straight flush.
    for (int category = 0; category < 8; ++category) {
        // The loop stops at category 7, so the sample need not contain a straight flush.
        EXPECT_GT(seen[static_cast<std::size_t>(category)], 0) << category;
    }
}

TEST(PokerHandRanking, BestOfSevenOnHandPickedSevensWithEveryCategory) {
    // Eleven hand-picked sevens, each checked against classifySeven. Among them are a five-high
    // straight flush with a sixth heart, two triples, a wheel beside a pair of kings, and three
    // pairs.
    const char* sevens[] = {
        "As Ks Qs Js Ts 2h 3d", "5h 4h 3h 2h Ah Kh Qd", "9s 9h 9c 9d Ks Kh 2c", "Ts Th Tc 2d 2h 2c 3s",
        "Ah Kh 9h 7h 2h 3h Kd", "9s Th Jc Qd Kh Ah 2c", "Ah 2d 3c 4s 5h Kd Kc", "7s 7h 7c Kd 2h 3s 4d",
        "Kh Kd 7s 7c 3h 3d As", "4s 4h Ac Kd 2h 9s Tc", "Ah Kd 9c 7s 5h 3d 2c",
    };
    for (const char* seven : sevens) {
        const auto cards = pokerCards(seven);
        const PokerHandScore best = TexasHoldemEngine::evaluateBest7(cards);
        const PokerHandScore expected = classifySeven(cards);
        EXPECT_EQ(best.category(), expected.category()) << seven;
        EXPECT_EQ(best.tiebreak(), expected.tiebreak()) << seven;
    }
}

}  // namespace
}  // namespace tolvaren
