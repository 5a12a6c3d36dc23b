/*
 * Tests HexMinesweeperEngine without any UI. Areas covered are neighbour geometry on staggered
 * rows, mine counts by level, seeded determinism, first-reveal safety, flood opening, flags,
 * losing and winning. Each engine is built from a level and a seed. Mines appear only after the
 * first reveal, which is never a mine, and reset keeps drawing from the same generator. The
 * helpers count mines and open tiles over the kSide × kSide grids the engine exposes. The score
 * tested is 20 per open tile plus 350 on a win.
 */
#include "games/hex_minesweeper/logic/hex_minesweeper_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Tile = HexMinesweeperEngine::Tile;
constexpr int kSide = HexMinesweeperEngine::kSide;

// Counts true cells in the mine grid. Before the first reveal lays the field, this count is
// expected to be zero.
int mineTotal(const HexMinesweeperEngine& engine) {
    int count = 0;
    for (const auto& row : engine.mines()) {
        for (bool mine : row) {
            count += mine ? 1 : 0;
        }
    }
    return count;
}

// Counts the revealed cells, whether they were opened one by one or by a flood.
int openTotal(const HexMinesweeperEngine& engine) {
    int count = 0;
    for (const auto& row : engine.revealed()) {
        for (bool open : row) {
            count += open ? 1 : 0;
        }
    }
    return count;
}

// Opens every safe hidden tile row by row until the game ends.
void clearField(HexMinesweeperEngine& engine) {
    // The won() checks stop the scan as soon as the last safe tile opens. Tiles a flood already
    // opened fail the revealed test and are skipped.
    for (int r = 0; r < kSide && !engine.won(); ++r) {
        for (int c = 0; c < kSide && !engine.won(); ++c) {
            if (!engine.mines()[r][c] && !engine.revealed()[r][c]) {
                EXPECT_TRUE(engine.reveal(r, c));
            }
        }
    }
}

// Even rows reach columns c−1 and c in the rows above and below, and odd rows reach c and c+1. For
// example, (3,3) touches (2,3) and (2,4), while (2,3) touches (1,2) and (1,3). Neighbours off the
// grid are dropped and the rest come in row-major order. So (1,6) keeps 3 neighbours and (0,0)
// keeps 2.
TEST(HexMinesweeperEngineTest, NeighboursFollowTheStaggeredRows) {
    struct Case {
        Tile tile;
        std::vector<Tile> neighbours;
    };
    const Case cases[] = {
        {{1, 6}, {{0, 6}, {1, 5}, {2, 6}}},
        {{0, 0}, {{0, 1}, {1, 0}}},
        {{3, 3}, {{2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 3}, {4, 4}}},
        {{2, 3}, {{1, 2}, {1, 3}, {2, 2}, {2, 4}, {3, 2}, {3, 3}}},
        {{6, 0}, {{5, 0}, {6, 1}}},
        {{5, 6}, {{4, 6}, {5, 5}, {6, 6}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexMinesweeperEngine::neighbors(c.tile.first, c.tile.second), c.neighbours)
            << c.tile.first << "," << c.tile.second;
    }
}

// Mines stay at 8 for levels 1 and 2. They then rise one at a time at levels 3, 8, 9, 14, 15, 20,
// 23 and 24, and level 30 still deals 16.
TEST(HexMinesweeperEngineTest, MinesGrowWithTheLevel) {
    const std::pair<int, int> rows[] = {{1, 8}, {2, 8}, {3, 9}, {8, 10}, {9, 11}, {14, 12},
                                        {15, 13}, {20, 14}, {23, 15}, {24, 16}, {30, 16}};
    for (const auto& [level, mines] : rows) {
        EXPECT_EQ(HexMinesweeperEngine::minesForLevel(level), mines) << "level " << level;
        HexMinesweeperEngine engine(level, 99);
        EXPECT_EQ(engine.mineCount(), mines);
        // The field exists only after a reveal, so the mines are counted after this one.
        engine.reveal(3, 3);
        EXPECT_EQ(mineTotal(engine), mines);
    }
}

// Whatever the seed, the first tile is safe, the field holds the level's
// mines and every tile, mines included, counts its neighbouring mines.
TEST(HexMinesweeperEngineTest, FirstRevealIsSafeAndCountsAreRight) {
    // Corners, centre and edges. seed % 7 rotates through them, so each tile is the first reveal
    // for many seeds.
    const Tile firsts[] = {{0, 0}, {0, 6}, {6, 0}, {6, 6}, {3, 3}, {1, 6}, {5, 0}};
    for (const int level : {1, 14, 30}) {
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            const Tile first = firsts[seed % std::size(firsts)];
            HexMinesweeperEngine engine(level, seed);
            ASSERT_TRUE(engine.reveal(first.first, first.second));
            ASSERT_FALSE(engine.lost());
            ASSERT_FALSE(engine.mines()[first.first][first.second]);
            ASSERT_TRUE(engine.revealed()[first.first][first.second]);
            ASSERT_EQ(mineTotal(engine), HexMinesweeperEngine::minesForLevel(level));
            for (int r = 0; r < kSide; ++r) {
                for (int c = 0; c < kSide; ++c) {
                    int count = 0;
                    for (const auto& [nr, nc] : HexMinesweeperEngine::neighbors(r, c)) {
                        count += engine.mines()[nr][nc] ? 1 : 0;
                    }
                    // Mined tiles also carry a count of their mined neighbours.
                    ASSERT_EQ(engine.adjacent()[r][c], count) << "seed " << seed;
                }
            }
            // For example, a first reveal that floods open 15 tiles without winning scores 300.
            ASSERT_EQ(engine.score(), 20 * openTotal(engine) + (engine.won() ? 350 : 0));
        }
    }
}

// Looks for a seed whose centre tile has a mined neighbour. Such a tile opens only itself and
// scores 20, which shows that the flood starts only from tiles with a count of zero.
TEST(HexMinesweeperEngineTest, TheFirstRevealMayOpenOnlyItself) {
    bool alone = false;
    for (std::int64_t seed = 1; seed <= 200 && !alone; ++seed) {
        HexMinesweeperEngine engine(1, seed);
        engine.reveal(3, 3);
        if (engine.adjacent()[3][3] != 0) {
            EXPECT_EQ(openTotal(engine), 1);
            EXPECT_EQ(engine.score(), 20);
            alone = true;
        }
    }
    EXPECT_TRUE(alone);
}

// The same seed and the same first tile give the same field and the same flood. The next seed
// gives a different field.
TEST(HexMinesweeperEngineTest, OneSeedAndOneFirstTileLayTheSameField) {
    HexMinesweeperEngine a(14, 123456);
    HexMinesweeperEngine b(14, 123456);
    HexMinesweeperEngine other(14, 123457);
    a.reveal(2, 5);
    b.reveal(2, 5);
    other.reveal(2, 5);
    EXPECT_EQ(a.mines(), b.mines());
    EXPECT_EQ(a.revealed(), b.revealed());
    EXPECT_NE(a.mines(), other.mines());
}

// A reset clears mines, flags, open tiles and score. The next field comes from the generator's
// later draws, so it differs from the first.
TEST(HexMinesweeperEngineTest, AResetLaysTheNextFieldFromTheSameGenerator) {
    HexMinesweeperEngine engine(1, 77);
    engine.reveal(3, 3);
    const auto first = engine.mines();
    engine.toggleFlag(0, 0);
    engine.reset();
    EXPECT_FALSE(engine.minesPlaced());
    EXPECT_EQ(engine.score(), 0);
    EXPECT_EQ(openTotal(engine), 0);
    EXPECT_FALSE(engine.flagged()[0][0]);
    engine.reveal(3, 3);
    EXPECT_NE(engine.mines(), first);
    // A fresh engine of the same seed deals the first field again.
    HexMinesweeperEngine again(1, 77);
    again.reveal(3, 3);
    EXPECT_EQ(again.mines(), first);
}

// Level 30 with seed 5 has 16 mines. The mine reveal returns true and ends the game as lost. It
// adds exactly one open tile and keeps the score it had.
TEST(HexMinesweeperEngineTest, AMineOpensOnlyItselfAndKeepsTheScore) {
    HexMinesweeperEngine engine(30, 5);
    engine.reveal(0, 0);
    const std::int64_t score = engine.score();
    const int open = openTotal(engine);
    std::optional<Tile> mine;
    for (int r = 0; r < kSide && !mine; ++r) {
        for (int c = 0; c < kSide && !mine; ++c) {
            if (engine.mines()[r][c]) {
                mine = Tile{r, c};
            }
        }
    }
    ASSERT_TRUE(mine);
    EXPECT_TRUE(engine.reveal(mine->first, mine->second));
    EXPECT_TRUE(engine.lost());
    EXPECT_EQ(engine.score(), score);
    EXPECT_EQ(openTotal(engine), open + 1);
    // The other mines stay hidden.
    int openMines = 0;
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            openMines += engine.mines()[r][c] && engine.revealed()[r][c] ? 1 : 0;
        }
    }
    EXPECT_EQ(openMines, 1);
    // The end refuses reveals and flags.
    EXPECT_FALSE(engine.reveal(6, 6));
    engine.toggleFlag(6, 6);
    EXPECT_FALSE(engine.flagged()[6][6]);
}

// A reveal on a flagged tile is refused. That refusal does not count as the first reveal, so no
// mines are laid.
TEST(HexMinesweeperEngineTest, FlagsBlockRevealsAndTheFlood) {
    HexMinesweeperEngine engine(1, 3);
    engine.toggleFlag(0, 1);
    EXPECT_TRUE(engine.flagged()[0][1]);
    EXPECT_FALSE(engine.reveal(0, 1));
    EXPECT_FALSE(engine.minesPlaced());
    // This reveal lays the field and may flood, but the flood skips the flagged tile.
    engine.reveal(6, 6);
    EXPECT_TRUE(engine.flagged()[0][1]);
    EXPECT_FALSE(engine.revealed()[0][1]);
    EXPECT_FALSE(engine.reveal(6, 6));  // an open tile: no chording
    // A flag cannot go on an already open tile.
    engine.toggleFlag(6, 6);
    EXPECT_FALSE(engine.flagged()[6][6]);
}

// Level 1 has 8 mines, and 41 safe tiles finish it: 49 tiles in all on the 7 × 7 grid. The score
// is 41 × 20 + 350 = 1170. At level 30, the 16 mines leave 33 safe tiles, so the score is 660 +
// 350 = 1010.
TEST(HexMinesweeperEngineTest, The41stSafeTileWinsLevelOneWith1170) {
    for (std::int64_t seed = 1; seed <= 20; ++seed) {
        HexMinesweeperEngine engine(1, seed);
        engine.reveal(3, 3);
        clearField(engine);
        ASSERT_TRUE(engine.won());
        EXPECT_EQ(openTotal(engine), 41);
        EXPECT_EQ(engine.score(), 1170);
        EXPECT_FALSE(engine.reveal(0, 0));
    }
    HexMinesweeperEngine hardest(30, 8);
    hardest.reveal(3, 3);
    clearField(hardest);
    EXPECT_EQ(hardest.score(), 1010);
}

}  // namespace
}  // namespace tolvaren
