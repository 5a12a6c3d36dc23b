// The drop merge rules: the landing cell both ways, the merge chain at the
// landing cell (vertical partners end it, sideways ones let it go on), the
// scores, the end test in its order and the seeded next tiers.
#include "games/families/casual/drop_merge_engine.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using Grid = std::vector<std::vector<int>>;

DropMergeConfig record(int rows, int cols, int target = 7, bool shoot = false) {
    DropMergeConfig config;
    config.rows = rows;
    config.cols = cols;
    config.targetTier = target;
    config.labels = {"2", "4", "8"};
    config.shootFromBottom = shoot;
    return config;
}

DropMergeEngine engineWith(Grid grid, int next, int target = 7, bool shoot = false) {
    DropMergeEngine engine(
        record(static_cast<int>(grid.size()), static_cast<int>(grid.front().size()), target, shoot), 5);
    engine.setGrid(std::move(grid));
    engine.setNextTier(next);
    return engine;
}

TEST(DropMergeEngineTest, MergesScoreFiveTimesTheNewFace) {
    struct Case {
        const char* name;
        Grid grid;
        int next;
        int col;
        Grid after;
        int score;
    };
    const std::vector<Case> cases = {
        {"into tier 2", {{0, 0}, {0, 0}, {1, 0}}, 1, 0, {{0, 0}, {0, 0}, {2, 0}}, 20},
        {"into tier 3", {{0, 0}, {0, 0}, {0, 2}}, 2, 0, {{0, 0}, {0, 0}, {3, 0}}, 40},
        {"into tier 7", {{0, 0}, {0, 0}, {6, 0}}, 6, 1, {{0, 0}, {0, 0}, {0, 7}}, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropMergeEngine engine = engineWith(c.grid, c.next, 10);
        ASSERT_TRUE(engine.dropInColumn(c.col));
        EXPECT_EQ(engine.grid(), c.after);
        EXPECT_EQ(engine.score(), c.score);
        EXPECT_EQ(engine.drops(), 1);
    }
}

TEST(DropMergeEngineTest, AVerticalMergeEndsTheChainAndASidewaysOneGoesOn) {
    // A 2 dropped on a lone 2: one 4 at the bottom, left apart from the 4 beside it.
    DropMergeEngine vertical = engineWith({{0, 0}, {0, 0}, {1, 2}}, 1);
    ASSERT_TRUE(vertical.dropInColumn(0));
    EXPECT_EQ(vertical.grid(), (Grid{{0, 0}, {0, 0}, {2, 2}}));
    EXPECT_EQ(vertical.score(), 20);

    // A 2 landing beside a 2 merges sideways (that column closes up), then
    // the 4 in the landing cell merges with the 4 beside it on the other side.
    DropMergeEngine sideways = engineWith({{0, 0, 0}, {1, 0, 2}, {3, 4, 3}}, 1);
    ASSERT_TRUE(sideways.dropInColumn(1));
    EXPECT_EQ(sideways.grid(), (Grid{{0, 0, 0}, {0, 3, 0}, {3, 4, 3}}));
    EXPECT_EQ(sideways.score(), 20 + 40);
}

TEST(DropMergeEngineTest, ShotTilesPileFromTheTopRow) {
    DropMergeEngine engine = engineWith({{0, 2}, {0, 0}, {0, 0}}, 1, 7, true);
    ASSERT_TRUE(engine.dropInColumn(0));
    EXPECT_EQ(engine.grid(), (Grid{{1, 2}, {0, 0}, {0, 0}}));
    engine.setNextTier(3);
    ASSERT_TRUE(engine.dropInColumn(0));
    EXPECT_EQ(engine.grid(), (Grid{{1, 2}, {3, 0}, {0, 0}}));
    // A 2 shot under a 2: the 4 stays against the top.
    engine.setNextTier(2);
    ASSERT_TRUE(engine.dropInColumn(1));
    EXPECT_EQ(engine.grid(), (Grid{{1, 3}, {3, 0}, {0, 0}}));
}

TEST(DropMergeEngineTest, TheWinIsTestedBeforeTheLoss) {
    struct Case {
        const char* name;
        Grid grid;
        int next;
        int target;
        bool won;
        bool lost;
    };
    const std::vector<Case> cases = {
        {"target reached filling the grid", {{0, 1}, {2, 2}}, 3, 3, true, false},
        {"no entry cell free", {{0, 1}, {3, 2}}, 2, 4, false, true},
        {"an entry cell left", {{0, 0}, {3, 1}}, 2, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropMergeEngine engine = engineWith(c.grid, c.next, c.target);
        ASSERT_TRUE(engine.dropInColumn(0));
        EXPECT_EQ(engine.won(), c.won);
        EXPECT_EQ(engine.lost(), c.lost);
        if (c.won || c.lost) {
            EXPECT_FALSE(engine.dropInColumn(1));
        }
    }
}

TEST(DropMergeEngineTest, RefusedDropsDrawNothing) {
    DropMergeEngine engine = engineWith({{2, 0}, {1, 0}}, 3);
    for (int col : {-1, 2, 0}) {
        EXPECT_FALSE(engine.dropInColumn(col));
    }
    EXPECT_EQ(engine.nextTier(), 3);
    EXPECT_EQ(engine.drops(), 0);
    EXPECT_EQ(engine.grid(), (Grid{{2, 0}, {1, 0}}));
}

TEST(DropMergeEngineTest, ASeedGivesOneSequenceOfTiersAndResetDrawsOn) {
    DropMergeEngine a(record(6, 5), 31);
    DropMergeEngine b(record(6, 5), 31);
    std::vector<int> tiers;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(a.nextTier(), b.nextTier());
        EXPECT_GE(a.nextTier(), 1);
        EXPECT_LE(a.nextTier(), 3);
        tiers.push_back(a.nextTier());
        ASSERT_EQ(a.dropInColumn(i % 5), b.dropInColumn(i % 5));
        EXPECT_EQ(a.grid(), b.grid());
    }
    a.reset();
    b.reset();
    EXPECT_EQ(a.nextTier(), b.nextTier());
    EXPECT_EQ(a.score(), 0);
    EXPECT_EQ(a.drops(), 0);
    DropMergeEngine fresh(record(6, 5), 31);
    std::vector<int> again;
    for (int i = 0; i < 12; ++i) {
        again.push_back(fresh.nextTier());
        fresh.dropInColumn(i % 5);
    }
    EXPECT_EQ(again, tiers);
}

}  // namespace
}  // namespace tolvaren
