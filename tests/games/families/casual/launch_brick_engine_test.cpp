// The launch brick rules: the shot's budget up a column, the power that
// grows every third shot, the spawned rows, the end in its order, the goal
// scaled by the level, and the seeded rows.
#include "games/families/casual/launch_brick_engine.h"
#include "games/families/casual/launch_brick_game.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using Grid = std::vector<std::vector<int>>;

// The default target of a million keeps the game from being won in any test that does not pass its
// own target.
LaunchBrickConfig record(int cols, int rows, int target = 1000000) {
    LaunchBrickConfig config;
    config.cols = cols;
    config.rows = rows;
    config.targetScore = target;
    return config;
}

// Rows come from the grid's length and columns from its first row; setGrid then replaces the rows
// the seed-2 engine spawned.
LaunchBrickEngine engineWith(Grid grid, int target = 1000000) {
    LaunchBrickEngine engine(record(static_cast<int>(grid.front().size()), static_cast<int>(grid.size()), target), 2);
    engine.setGrid(std::move(grid));
    return engine;
}

// One column's hit points, read top to bottom.
std::vector<int> column(const LaunchBrickEngine& engine, int col) {
    std::vector<int> hps;
    for (const auto& row : engine.hpGrid()) {
        hps.push_back(row[static_cast<std::size_t>(col)]);
    }
    return hps;
}

// The cases fit 25 points per hit point taken plus 40 more per brick destroyed, with a power of 2:
// a 1 then a 3 give 65 + 25, a 4 losing 2 gives 50, two 1s give 2 × 65, and an empty column still
// counts as a shot.
TEST(LaunchBrickEngineTest, AShotSpendsItsPowerFromTheBottomUp) {
    struct Case {
        const char* name;
        Grid grid;
        int score;
        std::vector<int> below;  // column 0 from row 1 down after the rows moved
    };
    const std::vector<Case> cases = {
        {"destroys a 1 and hits the 3 above", {{0, 0}, {3, 0}, {1, 0}, {0, 0}, {0, 0}}, 65 + 25, {0, 2, 0, 0}},
        {"a lone brick of 4", {{0, 0}, {4, 0}, {0, 0}, {0, 0}, {0, 0}}, 50, {0, 2, 0, 0}},
        {"two bricks of 1", {{1, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}}, 130, {0, 0, 0, 0}},
        {"an empty column", {{0, 0}, {0, 2}, {0, 0}, {0, 0}, {0, 0}}, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchBrickEngine engine = engineWith(c.grid);
        ASSERT_TRUE(engine.fireColumn(0));
        EXPECT_EQ(engine.score(), c.score);
        EXPECT_EQ(engine.shots(), 1);
        std::vector<int> below = column(engine, 0);
        // Row 0 is the newly spawned row, whose bricks come from the seed, so only the rows below
        // it are compared.
        below.erase(below.begin());
        EXPECT_EQ(below, c.below);
        // Column 1 is never shot, so its row-1 brick must now sit in row 2.
        EXPECT_EQ(column(engine, 1)[2], c.grid[1][1]) << "the rows moved down one";
        EXPECT_FALSE(engine.lost());
    }
}

// Power is read before each shot: 2 for shots one to three, 3 for four to six, 4 for the seventh.
TEST(LaunchBrickEngineTest, PowerGrowsEveryThirdShot) {
    LaunchBrickEngine engine(record(6, 14), 4);
    std::vector<int> powers;
    for (int shot = 1; shot <= 7; ++shot) {
        powers.push_back(engine.power());
        ASSERT_TRUE(engine.fireColumn(shot % 6));
        for (int hp : engine.hpGrid().front()) {
            EXPECT_LE(hp, engine.power() + 2) << "a new row's bricks have at most power + 2";
        }
    }
    EXPECT_EQ(powers, (std::vector<int>{2, 2, 2, 3, 3, 3, 4}));
}

// Target 90 is met by the very shot that scores 65 + 25, so the rows do not move down, the 3 stays
// in row 1 as a 2, and later shots are refused.
TEST(LaunchBrickEngineTest, AWonShotLeavesTheRowsAndABrickInTheBottomRowLoses) {
    const Grid start = {{0}, {3}, {1}, {0}};
    LaunchBrickEngine won = engineWith(start, 90);
    ASSERT_TRUE(won.fireColumn(0));
    EXPECT_TRUE(won.won());
    EXPECT_EQ(won.hpGrid(), (Grid{{0}, {2}, {0}, {0}}));
    EXPECT_FALSE(won.fireColumn(0));

    // Power 2 leaves the 5 at 3, the rows then move down into row 3, the bottom of four rows, and
    // the game is lost with the grid and shot count frozen.
    LaunchBrickEngine lost = engineWith({{0}, {0}, {5}, {0}});
    ASSERT_TRUE(lost.fireColumn(0));
    EXPECT_EQ(lost.hpGrid()[3][0], 3);
    EXPECT_TRUE(lost.lost());
    EXPECT_FALSE(lost.won());
    const Grid after = lost.hpGrid();
    EXPECT_FALSE(lost.fireColumn(0));
    EXPECT_EQ(lost.hpGrid(), after);
    EXPECT_EQ(lost.shots(), 1);
}

TEST(LaunchBrickEngineTest, ShotsOffTheGridAreRefused) {
    LaunchBrickEngine engine(record(5, 7), 8);
    const Grid start = engine.hpGrid();
    EXPECT_FALSE(engine.fireColumn(-1));
    EXPECT_FALSE(engine.fireColumn(5));
    EXPECT_EQ(engine.hpGrid(), start);
    EXPECT_EQ(engine.shots(), 0);
}

// Every spawned brick is at most 4 here, power 2 plus 2; after reset the generator goes on, so the
// grid differs from a fresh engine of the same seed.
TEST(LaunchBrickEngineTest, ResetSpawnsTwoRowsAndASeedGivesOneGame) {
    LaunchBrickEngine a(record(6, 8), 19);
    LaunchBrickEngine b(record(6, 8), 19);
    EXPECT_EQ(a.hpGrid(), b.hpGrid());
    for (std::size_t r = 2; r < a.hpGrid().size(); ++r) {
        EXPECT_EQ(a.hpGrid()[r], std::vector<int>(6, 0));
    }
    for (std::size_t r = 0; r < 2; ++r) {
        for (int hp : a.hpGrid()[r]) {
            EXPECT_LE(hp, 4);
        }
    }
    for (int col : {0, 3, 5, 1}) {
        ASSERT_TRUE(a.fireColumn(col));
        ASSERT_TRUE(b.fireColumn(col));
        EXPECT_EQ(a.hpGrid(), b.hpGrid());
        EXPECT_EQ(a.score(), b.score());
    }
    a.reset();
    b.reset();
    EXPECT_EQ(a.hpGrid(), b.hpGrid());
    EXPECT_NE(a.hpGrid(), LaunchBrickEngine(record(6, 8), 19).hpGrid()) << "reset draws on";
    EXPECT_EQ(a.power(), 2);
    EXPECT_EQ(a.score(), 0);
    EXPECT_EQ(a.shots(), 0);
}

// The cases fit target × (1 + 0.08 × (level − 1)): 1200 at level 30 is 1200 × 3.32 = 3984, 1300
// gives 4316, and level 1 leaves the target unchanged.
TEST(LaunchBrickEngineTest, TheGoalGrowsByEightHundredthsALevel) {
    struct Case {
        int target;
        int level;
        int scaled;
    };
    for (const Case& c : std::vector<Case>{{1200, 1, 1200}, {1200, 2, 1296}, {1300, 30, 4316}, {1200, 30, 3984}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LaunchBrickView::scaledConfig(record(5, 7, c.target), c.level).targetScore, c.scaled);
    }
}

}  // namespace
}  // namespace tolvaren
