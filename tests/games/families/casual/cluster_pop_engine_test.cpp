// The cluster pop rules on hand-made grids: scoring, the two-pass gravity,
// the end test in its order, refusals, and the seeded deal. A brute-force
// group count checks the flood fill on dealt boards.
#include "games/families/casual/cluster_pop_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tolvaren {
namespace {

// Short name for the empty cell value, so hand-made grids stay readable.
constexpr int E = ClusterPopEngine::kEmpty;

// The target of 100000 sits well above any score these small grids can reach, so a win comes only
// from clearing the board unless a test lowers it.
ClusterPopConfig config(int rows, int cols, int colours = 4, int target = 100000) {
    ClusterPopConfig c;
    c.rows = rows;
    c.cols = cols;
    c.colorCount = colours;
    c.minCluster = 2;
    c.targetScore = target;
    return c;
}

// The grid's size fixes rows and cols, so the grid must be non-empty; the seed 7 deal is then
// replaced by `grid`.
ClusterPopEngine engineWith(std::vector<std::vector<int>> grid, int target = 100000, int minCluster = 2) {
    ClusterPopConfig c = config(static_cast<int>(grid.size()), static_cast<int>(grid.front().size()), 4, target);
    c.minCluster = minCluster;
    ClusterPopEngine engine(c, 7);
    engine.setGrid(std::move(grid));
    return engine;
}

TEST(ClusterPopEngineTest, AGroupScoresTenTimesItsSizeSquared) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> grid;
        int gained;
    };
    // "five": the 0s at (0,0),(0,1),(0,2),(1,0),(1,2) join into five tiles, 10 × 25 = 250; "two":
    // the 0s at (0,0),(0,1), 10 × 4 = 40.
    const std::vector<Case> cases = {
        {"five", {{0, 0, 0, 1}, {0, 1, 0, 2}, {2, 3, 2, 3}}, 250},
        {"two", {{0, 0, 1, 2}, {1, 2, 3, 1}, {2, 3, 1, 2}}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClusterPopEngine engine = engineWith(c.grid);
        // findCluster lists the tapped cell first.
        EXPECT_EQ(engine.findCluster(0, 0).front(), std::make_pair(0, 0));
        ASSERT_TRUE(engine.tap(0, 0));
        EXPECT_EQ(engine.score(), c.gained);
        EXPECT_EQ(engine.moves(), 1);
    }
}

TEST(ClusterPopEngineTest, TilesFallInTheirOrderAndEmptyColumnsCloseUp) {
    // Clearing the 0s leaves column 0 reading 1, _, 3, _ from the top.
    ClusterPopEngine fall = engineWith({{1, 2}, {0, 0}, {3, 0}, {0, 0}});
    // The five 0s score 250; column 0 keeps 1 above 3 as they fall to rows 2 and 3, and column 1's
    // 2 drops to the bottom.
    ASSERT_TRUE(fall.tap(1, 0));
    EXPECT_EQ(fall.score(), 250);
    EXPECT_EQ(fall.grid(), (std::vector<std::vector<int>>{{E, E}, {E, E}, {1, E}, {3, 2}}));

    // The middle column empties: the right one moves left, the last is empty.
    ClusterPopEngine close = engineWith({{1, 0, 2}, {3, 0, 1}});
    // The two 0s of column 1 score 40, column 2 shifts into its place, and the emptied last column
    // fills with E.
    ASSERT_TRUE(close.tap(0, 1));
    EXPECT_EQ(close.grid(), (std::vector<std::vector<int>>{{1, 2, E}, {3, 1, E}}));
}

TEST(ClusterPopEngineTest, TheEndTestRunsInItsOrder) {
    // The goal reached with tiles left: won, no bonus.
    ClusterPopEngine goal = engineWith({{0, 0, 1}, {2, 3, 2}}, 40);
    ASSERT_TRUE(goal.tap(0, 0));
    EXPECT_TRUE(goal.won());
    EXPECT_EQ(goal.score(), 40);

    // The board cleared below the goal: won with the bonus.
    ClusterPopEngine clear = engineWith({{1, 1}, {1, 1}}, 100000);
    ASSERT_TRUE(clear.tap(1, 1));
    EXPECT_TRUE(clear.won());
    EXPECT_FALSE(clear.lost());
    EXPECT_EQ(clear.score(), 160 + ClusterPopEngine::kClearBonus);

    // Only lone tiles left: lost.
    ClusterPopEngine stuck = engineWith({{0, 0, 1}, {2, 3, 2}}, 100000);
    // After the pair falls, the row reads 2, 3, 2 under a lone 1 at the right, so no two same
    // colours touch.
    ASSERT_TRUE(stuck.tap(0, 0));
    EXPECT_TRUE(stuck.lost());
    EXPECT_FALSE(stuck.won());
    EXPECT_FALSE(stuck.hasValidMove());
}

TEST(ClusterPopEngineTest, RefusedTapsChangeNothing) {
    const std::vector<std::vector<int>> grid = {{E, 1, 2}, {0, 0, 3}};
    struct Case {
        const char* name;
        int row;
        int col;
    };
    // Each refusal covers a different check: an empty cell, a group smaller than minCluster, and
    // each edge of the grid.
    for (const Case& c : std::vector<Case>{{"empty cell", 0, 0},
                                           {"lone tile", 0, 1},
                                           {"above the grid", -1, 0},
                                           {"right of the grid", 1, 3},
                                           {"below the grid", 2, 0}}) {
        SCOPED_TRACE(c.name);
        ClusterPopEngine engine = engineWith(grid);
        EXPECT_FALSE(engine.tap(c.row, c.col));
        EXPECT_EQ(engine.grid(), grid);
        EXPECT_EQ(engine.score(), 0);
        EXPECT_EQ(engine.moves(), 0);
    }
    // After the end every tap is refused.
    ClusterPopEngine ended = engineWith({{0, 0, 1}, {2, 2, 1}}, 40);
    ASSERT_TRUE(ended.tap(0, 0));
    ASSERT_TRUE(ended.won());
    const auto after = ended.grid();
    EXPECT_FALSE(ended.tap(1, 1));
    EXPECT_EQ(ended.grid(), after);
    EXPECT_EQ(ended.moves(), 1);
}

TEST(ClusterPopEngineTest, ADeadDealRefusesEveryTap) {
    // No two neighbours share a colour, so no move exists, yet the engine reports neither won nor
    // lost for this deal.
    ClusterPopEngine dead = engineWith({{0, 1, 0}, {1, 0, 1}, {0, 1, 0}});
    EXPECT_FALSE(dead.hasValidMove());
    EXPECT_FALSE(dead.won());
    EXPECT_FALSE(dead.lost());
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_FALSE(dead.tap(r, c));
        }
    }
    EXPECT_EQ(dead.moves(), 0);
}

// Counts the group of a cell by repeated widening over the whole grid.
std::set<std::pair<int, int>> bruteGroup(const std::vector<std::vector<int>>& grid, int row, int col) {
    std::set<std::pair<int, int>> group{{row, col}};
    const int colour = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    bool grew = true;
    while (grew) {
        grew = false;
        for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
            for (int c = 0; c < static_cast<int>(grid[0].size()); ++c) {
                if (grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != colour || group.count({r, c})) {
                    continue;
                }
                if (group.count({r - 1, c}) || group.count({r + 1, c}) || group.count({r, c - 1}) ||
                    group.count({r, c + 1})) {
                    group.insert({r, c});
                    grew = true;
                }
            }
        }
    }
    return group;
}

TEST(ClusterPopEngineTest, TheFloodFillAgreesWithABruteForceCount) {
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        ClusterPopEngine engine(config(9, 8, 4), seed);
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 8; ++c) {
                const auto found = engine.findCluster(r, c);
                const std::set<std::pair<int, int>> asSet(found.begin(), found.end());
                // Equal sizes prove findCluster lists no cell twice.
                ASSERT_EQ(asSet.size(), found.size());
                ASSERT_EQ(asSet, bruteGroup(engine.grid(), r, c)) << "seed " << seed << " at " << r << "," << c;
            }
        }
    }
}

TEST(ClusterPopEngineTest, OneSeedDealsOneGridAndResetDealsAnew) {
    ClusterPopEngine a(config(8, 7, 5), 12345);
    ClusterPopEngine b(config(8, 7, 5), 12345);
    ClusterPopEngine other(config(8, 7, 5), 54321);
    EXPECT_EQ(a.grid(), b.grid());
    EXPECT_NE(a.grid(), other.grid());
    for (const auto& row : a.grid()) {
        for (int v : row) {
            EXPECT_TRUE(v >= 0 && v < 5);
        }
    }
    // The deal draws colours row by row from the top, left to right.
    SeededRandom random(12345);
    // A fresh SeededRandom with the same seed must reproduce every cell in this order with
    // nextInt(5).
    for (const auto& row : a.grid()) {
        for (int v : row) {
            EXPECT_EQ(v, random.nextInt(5));
        }
    }

    const auto first = a.grid();
    bool tapped = false;
    // Taps go in reading order until one is accepted, so the game has changed before the reset.
    for (int r = 0; r < 8 && !tapped; ++r) {
        for (int c = 0; c < 7 && !tapped; ++c) {
            tapped = a.tap(r, c);
        }
    }
    ASSERT_TRUE(tapped);
    a.reset();
    EXPECT_EQ(a.score(), 0);
    EXPECT_EQ(a.moves(), 0);
    EXPECT_FALSE(a.won() || a.lost());
    EXPECT_NE(a.grid(), first);  // the generator goes on
    b.reset();
    // `a` made an accepted tap and `b` made none, yet their new deals match, so that tap drew
    // nothing from the generator.
    EXPECT_EQ(a.grid(), b.grid());
}

}  // namespace
}  // namespace tolvaren
