// The triple tile rules: the deal's counts, the tray's clearing and its
// limit of seven, the clean clear's score, refusals and the seeded deal.
#include "games/families/casual/triple_tile_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

// Marks a board cell whose tile has been taken.
constexpr int E = TripleTileEngine::kEmpty;

// Two sets per symbol unless asked, so each symbol has two full groups on the board.
TripleTileConfig record(int symbols, int group, int sets = 2) {
    TripleTileConfig config;
    config.symbolCount = symbols;
    config.matchGroupSize = group;
    config.setsPerSymbol = sets;
    return config;
}

// Taps the tiles of each symbol in turn, a group at a time: never a loss.
void clearCleanly(TripleTileEngine& engine) {
    // Symbols are taken one at a time, so the tray never holds more than one unfinished group;
    // taken cells become E and are not matched again.
    for (int s = 0; s < engine.config().symbolCount; ++s) {
        for (int i = 0; i < static_cast<int>(engine.board().size()); ++i) {
            if (engine.board()[static_cast<std::size_t>(i)] == s) {
                ASSERT_TRUE(engine.tapBoard(i));
            }
        }
    }
}

// The board holds symbols × group × sets tiles, e.g. 8 × 3 × 2 = 48, with each symbol appearing
// group × sets times.
TEST(TripleTileEngineTest, TheDealHoldsEverySymbolInWholeGroups) {
    struct Case {
        int symbols;
        int group;
        int sets;
        int tiles;
    };
    for (const Case& c : std::vector<Case>{{8, 3, 2, 48}, {7, 2, 2, 28}, {9, 3, 2, 54}, {9, 2, 2, 36}}) {
        SCOPED_TRACE(c.tiles);
        TripleTileEngine engine(record(c.symbols, c.group, c.sets), 11);
        ASSERT_EQ(static_cast<int>(engine.board().size()), c.tiles);
        for (int s = 0; s < c.symbols; ++s) {
            EXPECT_EQ(std::count(engine.board().begin(), engine.board().end(), s), c.group * c.sets);
        }
        EXPECT_TRUE(engine.tray().empty());
    }
}

// Seeds 42 and 43 deal different boards; reset draws the next deal from the same generator, so it
// differs from the first.
TEST(TripleTileEngineTest, ASeedDealsOneBoardAndResetDrawsOn) {
    TripleTileEngine a(record(8, 3), 42);
    TripleTileEngine b(record(8, 3), 42);
    TripleTileEngine other(record(8, 3), 43);
    EXPECT_EQ(a.board(), b.board());
    EXPECT_NE(a.board(), other.board());
    const auto first = a.board();
    ASSERT_TRUE(a.tapBoard(0));
    ASSERT_TRUE(b.tapBoard(0));
    EXPECT_EQ(a.tray(), b.tray());
    a.reset();
    b.reset();
    EXPECT_EQ(a.board(), b.board());
    EXPECT_NE(a.board(), first);
    EXPECT_EQ(a.moves(), 0);
    EXPECT_TRUE(a.tray().empty());
}

// The tray keeps like symbols together: taps of 0, 1, 0 give 0, 0, 1, and the fourth tap completes
// three 0s, which clear at once for 300.
TEST(TripleTileEngineTest, AGroupClearsTheMomentItCompletes) {
    TripleTileEngine engine(record(3, 3), 1);
    engine.setPosition({0, 1, 0, 2, 0, 1}, {});
    ASSERT_TRUE(engine.tapBoard(0));
    ASSERT_TRUE(engine.tapBoard(1));
    ASSERT_TRUE(engine.tapBoard(2));
    EXPECT_EQ(engine.tray(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(engine.score(), 0);
    ASSERT_TRUE(engine.tapBoard(4));
    EXPECT_EQ(engine.tray(), (std::vector<int>{1}));
    EXPECT_EQ(engine.score(), 300);
    EXPECT_EQ(engine.moves(), 4);
    EXPECT_EQ(engine.board(), (std::vector<int>{E, E, E, 2, E, 1}));
}

// Six tiles already sit in the tray; a seventh 0 completes a group and leaves four with 300
// scored, while a 5 fills all seven slots and loses.
TEST(TripleTileEngineTest, TheSeventhTileClearsOrLoses) {
    struct Case {
        const char* name;
        int taken;  // the symbol of the seventh tile
        bool lost;
        std::vector<int> tray;
    };
    for (const Case& c : std::vector<Case>{{"completes a group", 0, false, {1, 2, 3, 4}},
                                           {"completes nothing", 5, true, {0, 0, 1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.name);
        TripleTileEngine engine(record(6, 3), 1);
        engine.setPosition({c.taken, 0, 5}, {0, 0, 1, 2, 3, 4});
        ASSERT_TRUE(engine.tapBoard(0));
        EXPECT_EQ(engine.lost(), c.lost);
        EXPECT_FALSE(engine.won());
        EXPECT_EQ(engine.tray(), c.tray);
        EXPECT_EQ(engine.score(), c.lost ? 0 : 300);
        // Play goes on only when the group cleared.
        EXPECT_EQ(engine.tapBoard(2), !c.lost);
    }
}

// The scores fit 100 per tile plus a 400 bonus: 48 tiles give 5200, 28 give 3200, 54 give 5800;
// after the win, taps are refused.
TEST(TripleTileEngineTest, ACleanClearScoresEveryTileAndTheBonus) {
    struct Case {
        int symbols;
        int group;
        int score;
    };
    for (const Case& c : std::vector<Case>{{8, 3, 5200}, {7, 2, 3200}, {9, 3, 5800}}) {
        SCOPED_TRACE(c.score);
        TripleTileEngine engine(record(c.symbols, c.group), 5);
        clearCleanly(engine);
        EXPECT_TRUE(engine.won());
        EXPECT_FALSE(engine.lost());
        EXPECT_EQ(engine.score(), c.score);
        EXPECT_FALSE(engine.tapBoard(0));
    }
}

// Each case is refused for one reason, an emptied cell, an index off either end, or a tray already
// holding seven, and the position, moves and score stay as set.
TEST(TripleTileEngineTest, RefusedTapsChangeNothing) {
    struct Case {
        const char* name;
        std::vector<int> board;
        std::vector<int> tray;
        int index;
    };
    for (const Case& c : std::vector<Case>{{"empty cell", {E, 1, 2}, {}, 0},
                                           {"before the board", {0, 1, 2}, {}, -1},
                                           {"after the board", {0, 1, 2}, {}, 3},
                                           {"full tray", {0, 1, 2}, {0, 0, 1, 1, 2, 2, 3}, 1}}) {
        SCOPED_TRACE(c.name);
        TripleTileEngine engine(record(4, 3), 1);
        engine.setPosition(c.board, c.tray);
        EXPECT_FALSE(engine.tapBoard(c.index));
        EXPECT_EQ(engine.board(), c.board);
        EXPECT_EQ(engine.tray(), c.tray);
        EXPECT_EQ(engine.moves(), 0);
        EXPECT_EQ(engine.score(), 0);
    }
}

}  // namespace
}  // namespace tolvaren
