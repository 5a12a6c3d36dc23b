/*
 * Checks the memory-match engine on its own: the grid each difficulty sets, the deal a seed
 * produces, how flips score a run of matches, how a mismatch blocks play until it is hidden, and
 * which flips are refused. Tests read the deal through pairsOf, which groups card ids by pair
 * value, and then flip cards in a chosen order. Each flip result is compared as a whole, either
 * against accepted(...) or against the all-false default that marks a refused flip.
 */
#include "games/memory_match/logic/memory_match_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tolvaren {
namespace {

constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

// The positions of each pair value.
std::map<int, std::vector<int>> pairsOf(const MemoryMatchEngine& engine) {
    std::map<int, std::vector<int>> pairs;
    for (const MemoryCardItem& card : engine.cards()) {
        pairs[card.pairValue].push_back(card.id);
    }
    return pairs;
}

// Two cards of different values.
std::pair<int, int> aMismatch(const MemoryMatchEngine& engine) {
    const auto pairs = pairsOf(engine);
    return {pairs.at(0)[0], pairs.at(1)[0]};
}

// Builds the result of an accepted flip. The first field is true; the flags say whether the flip
// completed a pair, exposed a mismatch or won the game.
MemoryFlipResult accepted(bool matched = false, bool mismatch = false, bool won = false) {
    return {true, matched, mismatch, won};
}

TEST(MemoryMatchEngineTest, TheDifficultySetsTheGrid) {
    // In each grid the first two numbers multiply to the card count, which is twice the third:
    // from 3 x 4 = 12 = 2 x 6 up to 6 x 6 = 36 = 2 x 18.
    const MemoryMatchGrid grids[] = {{3, 4, 6}, {4, 4, 8}, {4, 5, 10}, {6, 6, 18}};
    for (std::size_t i = 0; i < std::size(kDifficulties); ++i) {
        EXPECT_EQ(MemoryMatchEngine::gridFor(kDifficulties[i]), grids[i]);
        EXPECT_EQ(grids[i].cards(), 2 * grids[i].pairs);
        const MemoryMatchEngine engine(kDifficulties[i], 3);
        EXPECT_EQ(engine.difficulty(), kDifficulties[i]);
        EXPECT_EQ(engine.cards().size(), static_cast<std::size_t>(grids[i].cards()));
    }
}

TEST(MemoryMatchEngineTest, EveryDealHoldsEachValueTwiceFaceDown) {
    for (const GameDifficulty difficulty : kDifficulties) {
        const int pairs = MemoryMatchEngine::gridFor(difficulty).pairs;
        // Uses a thousand seeds per difficulty. Ids must equal positions, every value must lie in
        // range and appear exactly twice, and nothing starts face up, matched or scored.
        for (std::int64_t seed = 0; seed < 1000; ++seed) {
            const MemoryMatchEngine engine(difficulty, seed);
            std::vector<int> counts(static_cast<std::size_t>(pairs), 0);
            for (std::size_t i = 0; i < engine.cards().size(); ++i) {
                const MemoryCardItem& card = engine.cards()[i];
                ASSERT_EQ(card.id, static_cast<int>(i));
                ASSERT_GE(card.pairValue, 0);
                ASSERT_LT(card.pairValue, pairs);
                ASSERT_FALSE(card.revealed || card.matched);
                ++counts[static_cast<std::size_t>(card.pairValue)];
            }
            ASSERT_EQ(counts, std::vector<int>(static_cast<std::size_t>(pairs), 2)) << "seed " << seed;
            ASSERT_EQ(engine.score(), 0);
            ASSERT_EQ(engine.streak(), 0);
        }
    }
}

TEST(MemoryMatchEngineTest, OneSeedDealsOneGame) {
    for (const GameDifficulty difficulty : kDifficulties) {
        EXPECT_EQ(MemoryMatchEngine(difficulty, 9).cards(), MemoryMatchEngine(difficulty, 9).cards());
        std::set<std::vector<int>> deals;
        for (std::int64_t seed = 0; seed < 20; ++seed) {
            std::vector<int> values;
            const MemoryMatchEngine engine(difficulty, seed);
            for (const MemoryCardItem& card : engine.cards()) {
                values.push_back(card.pairValue);
            }
            deals.insert(values);
        }
        // Twenty seeds must give more than 15 different deals, which leaves room for a few equal
        // ones.
        EXPECT_GT(deals.size(), 15u);
    }
}

TEST(MemoryMatchEngineTest, APerfectGameScoresItsUnbrokenRun) {
    // The scores fit 100 for each pair plus 40 for each pair already in the streak. Easy has 6
    // pairs: 600 + 40 x (0+1+...+5) = 1200. Normal's 8 pairs give 1920, hard's 10 give 2800 and
    // expert's 18 give 7920.
    const std::int64_t perfect[] = {1200, 1920, 2800, 7920};
    for (std::size_t i = 0; i < std::size(kDifficulties); ++i) {
        SCOPED_TRACE(i);
        MemoryMatchEngine engine(kDifficulties[i], 77);
        const auto pairs = pairsOf(engine);
        std::size_t found = 0;
        for (const auto& [value, cards] : pairs) {
            EXPECT_EQ(engine.flip(cards[0]), accepted());
            EXPECT_EQ(engine.firstIndex(), cards[0]);
            ++found;
            // Only the flip that completes the last pair reports the win.
            EXPECT_EQ(engine.flip(cards[1]), accepted(true, false, found == pairs.size()));
            EXPECT_FALSE(engine.firstIndex());
        }
        EXPECT_TRUE(engine.isWon());
        EXPECT_EQ(engine.score(), perfect[i]);
        EXPECT_EQ(engine.streak(), static_cast<int>(pairs.size()));
        // After the win nothing is turned.
        EXPECT_EQ(engine.flip(0), (MemoryFlipResult{false, false, false, true}));
    }
}

TEST(MemoryMatchEngineTest, AMismatchResetsTheStreak) {
    MemoryMatchEngine engine(GameDifficulty::normal, 5);
    const auto pairs = pairsOf(engine);
    std::vector<std::int64_t> gains;
    std::int64_t last = 0;
    // Flips both cards of one value and records how much that pair added to the score.
    const auto match = [&](int value) {
        EXPECT_EQ(engine.flip(pairs.at(value)[0]), accepted());
        EXPECT_EQ(engine.flip(pairs.at(value)[1]), accepted(true));
        gains.push_back(engine.score() - last);
        last = engine.score();
    };
    match(0);
    match(1);
    EXPECT_EQ(engine.flip(pairs.at(2)[0]), accepted());
    // A first card of another value makes a mismatch. The streak drops to 0 while the 240 already
    // earned (100 + 140) stays.
    EXPECT_EQ(engine.flip(pairs.at(3)[0]), accepted(false, true));
    EXPECT_EQ(engine.streak(), 0);
    EXPECT_EQ(engine.score(), 240);
    // hideMismatch must run before any further flip is accepted. After it, the next pair scores
    // 100 again as the first of a new streak.
    engine.hideMismatch();
    match(2);
    EXPECT_EQ(gains, (std::vector<std::int64_t>{100, 140, 100}));
    EXPECT_EQ(engine.streak(), 1);
}

TEST(MemoryMatchEngineTest, AWaitingMismatchRefusesEveryFlipUntilHidden) {
    MemoryMatchEngine engine(GameDifficulty::easy, 11);
    const auto [a, b] = aMismatch(engine);
    ASSERT_EQ(engine.flip(a), accepted());
    ASSERT_EQ(engine.flip(b), accepted(false, true));
    EXPECT_TRUE(engine.isMismatchPending());
    const std::vector<MemoryCardItem> waiting = engine.cards();
    // Indices out of range, the two waiting cards and other face-down cards are all refused alike
    // with the default result, and the deck does not change.
    for (int index : {-1, a, b, 0, 5, 11, 12}) {
        EXPECT_EQ(engine.flip(index), MemoryFlipResult{}) << index;
    }
    EXPECT_EQ(engine.cards(), waiting);
    EXPECT_TRUE(engine.cards()[static_cast<std::size_t>(a)].revealed);
    EXPECT_TRUE(engine.cards()[static_cast<std::size_t>(b)].revealed);

    // Hiding turns the waiting cards face down and clears the first pick, after which a flip is
    // accepted again.
    engine.hideMismatch();
    EXPECT_FALSE(engine.isMismatchPending());
    EXPECT_FALSE(engine.firstIndex());
    for (const MemoryCardItem& card : engine.cards()) {
        EXPECT_FALSE(card.revealed);
    }
    EXPECT_EQ(engine.flip(a), accepted());
}

TEST(MemoryMatchEngineTest, InvalidFlipsChangeNothing) {
    MemoryMatchEngine engine(GameDifficulty::normal, 21);
    const auto pairs = pairsOf(engine);
    engine.flip(pairs.at(4)[0]);
    engine.flip(pairs.at(4)[1]);  // a matched pair
    engine.flip(pairs.at(5)[0]);  // waiting for its partner
    const std::vector<MemoryCardItem> before = engine.cards();
    // The normal deck has 16 cards, so -1 and 16 lie outside it. A matched card and the waiting
    // first pick are refused as well, and the first pick and the 100 from the matched pair survive
    // each refused flip.
    const struct {
        const char* name;
        int index;
    } cases[] = {{"below the deck", -1},
                 {"past the deck", 16},
                 {"matched", pairs.at(4)[1]},
                 {"face up, waiting", pairs.at(5)[0]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine.flip(c.index), MemoryFlipResult{});
        EXPECT_EQ(engine.cards(), before);
        EXPECT_EQ(engine.firstIndex(), pairs.at(5)[0]);
        EXPECT_EQ(engine.score(), 100);
    }
}

TEST(MemoryMatchEngineTest, CopyWithReplacesOnlyTheGivenFlags) {
    // copyWith takes optional revealed and matched flags: a null leaves that field as it was, and
    // id and pair value carry over.
    const MemoryCardItem card{3, 7, false, false};
    EXPECT_EQ(card.copyWith(true, std::nullopt), (MemoryCardItem{3, 7, true, false}));
    EXPECT_EQ(card.copyWith(std::nullopt, true), (MemoryCardItem{3, 7, false, true}));
    EXPECT_EQ(card.copyWith(std::nullopt, std::nullopt), card);
}

}  // namespace
}  // namespace tolvaren
