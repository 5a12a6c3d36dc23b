/*
 * Tests the chimp memory engine: a 25-cell grid that holds the numbers 1 to N once each and zeros
 * elsewhere, with N set by the level and the layout set by the seed. Taps must go in ascending
 * order. The first correct tap hides the remaining numbers, each correct tap adds 80 and removes
 * its number from the grid, and clearing every number adds 300. A wrong tap loses and freezes both
 * the score and the next number.
 */
#include "games/chimp_memory/logic/chimp_memory_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

// The tile of a number, or -1.
int tileOf(const ChimpMemoryEngine& engine, int number) {
    // Because tapped numbers are removed from the grid, this also finds whether a number is still
    // on the board.
    const auto& grid = engine.grid();
    const auto it = std::find(grid.begin(), grid.end(), number);
    return it == grid.end() ? -1 : static_cast<int>(it - grid.begin());
}

TEST(ChimpMemoryEngineTest, NumberCountFollowsTheLevel) {
    struct Case {
        int level;
        int count;
    };
    // The level is clamped: 0 counts as level 1 and 99 gives the same 11 numbers as 27 and 30.
    for (const Case c : {Case{1, 5}, Case{3, 5}, Case{4, 6}, Case{8, 7}, Case{27, 11}, Case{30, 11}, Case{0, 5},
                         Case{99, 11}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ChimpMemoryEngine::numberCountForLevel(c.level), c.count);
        const ChimpMemoryEngine engine(c.level, 42);
        EXPECT_EQ(engine.numberCount(), c.count);
        // 1..N once each, the rest empty.
        for (int k = 1; k <= c.count; ++k) {
            EXPECT_EQ(std::count(engine.grid().begin(), engine.grid().end(), k), 1);
        }
        // With 25 cells, level 1 leaves 20 empty and level 27 leaves 14.
        EXPECT_EQ(std::count(engine.grid().begin(), engine.grid().end(), 0), 25 - c.count);
        EXPECT_EQ(engine.nextNumber(), 1);
        EXPECT_FALSE(engine.numbersHidden());
    }
}

TEST(ChimpMemoryEngineTest, OneSeedDealsOneLayoutAndAResetTakesTheNextDraws) {
    ChimpMemoryEngine a(1, 7);
    const ChimpMemoryEngine b(1, 7);
    EXPECT_EQ(a.grid(), b.grid());
    EXPECT_NE(a.grid(), ChimpMemoryEngine(1, 8).grid());
    const auto first = a.grid();
    ASSERT_TRUE(a.tapCell(tileOf(a, 1)));
    // The reset deals again without reseeding, so the new layout differs from the first deal of
    // seed 7, and the score and progress start over.
    a.reset();
    EXPECT_NE(a.grid(), first);
    EXPECT_EQ(a.nextNumber(), 1);
    EXPECT_EQ(a.score(), 0);
    EXPECT_FALSE(a.numbersHidden());
}

TEST(ChimpMemoryEngineTest, TapsJudgeTheOrder) {
    {  // 2 before 1 loses at once, face up, with 0.
        ChimpMemoryEngine engine(1, 3);
        EXPECT_FALSE(engine.tapCell(tileOf(engine, 2)));
        EXPECT_TRUE(engine.lost());
        EXPECT_EQ(engine.score(), 0);
        EXPECT_FALSE(engine.numbersHidden());
        // Once the game is lost, even the correct tap is refused and nextNumber stays 1.
        EXPECT_FALSE(engine.tapCell(tileOf(engine, 1)));  // nothing after the end
        EXPECT_EQ(engine.nextNumber(), 1);
    }
    {  // 1 hides the rest and scores 80; 2 makes 160.
        ChimpMemoryEngine engine(1, 3);
        const int empty = static_cast<int>(std::find(engine.grid().begin(), engine.grid().end(), 0) -
                                           engine.grid().begin());
        // An empty cell or an index outside 0..24 is refused without losing the game.
        EXPECT_FALSE(engine.tapCell(empty));
        EXPECT_FALSE(engine.tapCell(-1));
        EXPECT_FALSE(engine.tapCell(25));
        EXPECT_FALSE(engine.lost());
        EXPECT_TRUE(engine.tapCell(tileOf(engine, 1)));
        EXPECT_TRUE(engine.numbersHidden());
        EXPECT_EQ(engine.score(), 80);
        EXPECT_EQ(tileOf(engine, 1), -1);
        EXPECT_TRUE(engine.tapCell(tileOf(engine, 2)));
        EXPECT_EQ(engine.score(), 160);
        // With 3 next, tapping 4 loses and keeps the 160 already earned.
        EXPECT_FALSE(engine.tapCell(tileOf(engine, 4)));
        EXPECT_TRUE(engine.lost());
        EXPECT_EQ(engine.score(), 160);
        EXPECT_TRUE(engine.numbersHidden());
    }
    // Level 1 has 5 numbers and level 30 has 11, so the win scores are 700 and 1180.
    for (const int level : {1, 30}) {  // in order: 80 N + 300
        ChimpMemoryEngine engine(level, 11);
        const int n = engine.numberCount();
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(engine.tapCell(tileOf(engine, k)));
        }
        EXPECT_TRUE(engine.won());
        EXPECT_EQ(engine.score(), 80 * n + 300);
        EXPECT_EQ(engine.nextNumber(), n + 1);
    }
    EXPECT_EQ(80 * 5 + 300, 700);
}

}  // namespace
}  // namespace tolvaren
