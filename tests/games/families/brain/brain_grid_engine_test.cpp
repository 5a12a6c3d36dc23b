// The brain grid rules: number tables played in order for each size, odd
// one out to the last round, wrong taps and lives, and the odd cell's look.
#include "games/families/brain/brain_grid_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tolvaren {
namespace {

// Sets only the three fields these tests vary and leaves every other field of BrainGridConfig at
// its default; rounds defaults to 8.
BrainGridConfig gridConfig(BrainGridMode mode, int size, int rounds = 8) {
    BrainGridConfig config;
    config.size = size;
    config.mode = mode;
    config.rounds = rounds;
    return config;
}

// Returns the index of the first cell holding `number`; when no cell holds it, the result is
// cells().size(), one past the last cell, which tap refuses as out of range (see tap(16) on a 4x4
// grid below).
int cellOf(const BrainGridEngine& engine, int number) {
    const auto& cells = engine.cells();
    return static_cast<int>(std::find(cells.begin(), cells.end(), number) - cells.begin());
}

TEST(BrainGridEngineTest, ANumberTableTappedInOrderWinsWithThirtyPerNumberAndTheBonus) {
    // Each expected total is 30 per number plus the 300 bonus on the last one, for example 3x3: 9
    // × 30 + 300 = 570, and 5x5: 25 × 30 + 300 = 1050.
    for (const auto& [size, total] : {std::pair{3, 570}, std::pair{4, 780}, std::pair{5, 1050}}) {
        BrainGridEngine engine(gridConfig(BrainGridMode::schulteOrder, size), 11);
        // Sorting the cells and comparing them with 1..size² proves the table holds every number
        // exactly once.
        std::vector<int> sorted = engine.cells();
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(static_cast<std::size_t>(size * size));
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(sorted, expected) << size;
        for (int number = 1; number <= size * size; ++number) {
            EXPECT_FALSE(engine.won());
            ASSERT_TRUE(engine.tap(cellOf(engine, number)));
            // After tapping number k the score is 30k, and the final number adds the 300 bonus at
            // once, so no later tap is needed to collect it.
            EXPECT_EQ(engine.score(), 30 * number + (number == size * size ? 300 : 0));
        }
        EXPECT_TRUE(engine.won());
        EXPECT_FALSE(engine.lost());
        EXPECT_EQ(engine.score(), total);
        EXPECT_EQ(engine.lives(), 3);
        // After the end every tap is refused and changes nothing.
        EXPECT_FALSE(engine.tap(0));
        EXPECT_EQ(engine.score(), total);
        EXPECT_EQ(engine.lives(), 3);
    }
}

// A second tap on the cell of 1 counts as wrong: it costs a life but neither advances nextNumber
// nor takes back the 30 already earned.
TEST(BrainGridEngineTest, ANumberFoundTwiceCostsALifeAndKeepsTheNextNumber) {
    BrainGridEngine engine(gridConfig(BrainGridMode::schulteOrder, 4), 5);
    ASSERT_TRUE(engine.tap(cellOf(engine, 1)));
    EXPECT_FALSE(engine.tap(cellOf(engine, 1)));
    EXPECT_EQ(engine.lives(), 2);
    EXPECT_EQ(engine.nextNumber(), 2);
    EXPECT_EQ(engine.score(), 30);
    // Taps outside 0..15 are refused without costing a life, unlike a wrong number.
    EXPECT_FALSE(engine.tap(-1));
    EXPECT_FALSE(engine.tap(16));
    EXPECT_EQ(engine.lives(), 2);
}

TEST(BrainGridEngineTest, ThreeWrongTapsLoseWithNothing) {
    for (const BrainGridMode mode : {BrainGridMode::schulteOrder, BrainGridMode::oddOneOut}) {
        BrainGridEngine engine(gridConfig(mode, 3), 3);
        // The wrong cell is found once, before any tap: in order mode the cell of 9, the last
        // number, while 1 is expected; in odd mode the cell after the odd one, wrapped modulo 9 to
        // stay on the 3x3 grid.
        const int wrong = mode == BrainGridMode::schulteOrder ? cellOf(engine, 9) : (engine.oddIndex() + 1) % 9;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(engine.lost());
            EXPECT_FALSE(engine.tap(wrong));
        }
        EXPECT_TRUE(engine.lost());
        EXPECT_FALSE(engine.won());
        EXPECT_EQ(engine.lives(), 0);
        EXPECT_EQ(engine.score(), 0);
        const int right = mode == BrainGridMode::schulteOrder ? cellOf(engine, 1) : engine.oddIndex();
        // After a loss even the correct cell is refused, and the score stays 0.
        EXPECT_FALSE(engine.tap(right));
        EXPECT_EQ(engine.score(), 0);
    }
}

TEST(BrainGridEngineTest, OddOneOutWinsAfterItsRoundsAndTheOddCellGrowsDarker) {
    BrainGridEngine engine(gridConfig(BrainGridMode::oddOneOut, 4, 8), 21);
    // The odd cell's opacity starts at 0.68 and rises by 0.025 a round: 0.68 + 7 × 0.025 = 0.855
    // before the eighth round, and 0.88 after it.
    EXPECT_DOUBLE_EQ(engine.oddOpacity(), 0.68);
    // In this mode the cells hold no numbers; only oddIndex tells the odd cell apart.
    EXPECT_EQ(engine.cells(), std::vector<int>(16, 0));
    for (int found = 1; found <= 8; ++found) {
        EXPECT_EQ(engine.round(), found - 1);
        if (found == 8) {
            EXPECT_NEAR(engine.oddOpacity(), 0.855, 1e-12);
        }
        ASSERT_TRUE(engine.tap(engine.oddIndex()));
        // Each found cell is worth 100 and the eighth adds a 250 bonus, so 8 × 100 + 250 = 1050.
        EXPECT_EQ(engine.score(), 100 * found + (found == 8 ? 250 : 0));
    }
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.score(), 1050);
    EXPECT_NEAR(engine.oddOpacity(), 0.88, 1e-12);
}

// Both engines get the same taps whatever tap returns, so any difference in cells or odd index can
// only come from the deal.
TEST(BrainGridEngineTest, TheSameSeedDealsTheSameGridsAndResetDrawsOn) {
    for (const BrainGridMode mode : {BrainGridMode::schulteOrder, BrainGridMode::oddOneOut}) {
        BrainGridEngine first(gridConfig(mode, 5), 99);
        BrainGridEngine second(gridConfig(mode, 5), 99);
        std::vector<int> oddFirst;
        std::vector<int> oddSecond;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(first.cells(), second.cells());
            oddFirst.push_back(first.oddIndex());
            oddSecond.push_back(second.oddIndex());
            first.tap(first.oddIndex());
            second.tap(second.oddIndex());
        }
        EXPECT_EQ(oddFirst, oddSecond);
        // A tap before reset leaves something to undo; reset must restore score, three lives, next
        // number 1 and round 0.
        first.tap(0);
        first.reset();
        EXPECT_EQ(first.score(), 0);
        EXPECT_EQ(first.lives(), 3);
        EXPECT_EQ(first.nextNumber(), 1);
        EXPECT_EQ(first.round(), 0);
    }
}

}  // namespace
}  // namespace tolvaren
