// The maze path rules: the carve against a recursive reference carve that
// follows the draw order literally, breadth-first checks that every carved
// maze is perfect and joins the start to the goal, scoring along a solved
// path, refusals, and ice slides on hand-made corridors.
#include "games/families/puzzle/maze_path_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Walls = std::vector<std::vector<bool>>;
using Cell = std::pair<int, int>;

// Only size and ice are set here; every other field keeps the default of MazePathConfig, so fog,
// colours and icons come from the engine's own defaults.
MazePathConfig mazeConfig(int size, bool ice = false) {
    MazePathConfig config;
    config.size = size;
    config.iceSlide = ice;
    return config;
}

// The carve written as plain recursion.
void referenceCarve(Walls& walls, SeededRandom& random, int r, int c) {
    // Rooms sit at odd row and odd column. Each jump is two cells, so the carve lands only on
    // rooms, and the cell halfway between is the passage it opens.
    const int n = static_cast<int>(walls.size());
    walls[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = false;
    std::array<Cell, 4> dirs{Cell{-2, 0}, Cell{2, 0}, Cell{0, -2}, Cell{0, 2}};
    // This makes three draws, nextInt(4), then nextInt(3), then nextInt(2), as a Fisher–Yates
    // shuffle of the four jumps. The draws happen before any recursion, so the engine must draw in
    // exactly this sequence to give identical walls. For example, a first draw of 0 swaps dirs[3]
    // and dirs[0], which puts the jump {0, 2} first.
    for (int k = 4; k >= 2; --k) {
        const auto j = static_cast<std::size_t>(random.nextInt(k));
        std::swap(dirs[static_cast<std::size_t>(k - 1)], dirs[j]);
    }
    for (const auto& [dr, dc] : dirs) {
        const int tr = r + dr;
        const int tc = c + dc;
        // Targets on or past the border are skipped. So are rooms already opened, because an open
        // cell doubles as the visited mark. Each room is entered once, and the passages form a
        // tree.
        if (tr <= 0 || tc <= 0 || tr >= n - 1 || tc >= n - 1 ||
            !walls[static_cast<std::size_t>(tr)][static_cast<std::size_t>(tc)]) {
            continue;
        }
        // dr / 2 turns ±2 into ±1, which picks the wall cell between the current room and the
        // target.
        walls[static_cast<std::size_t>(r + dr / 2)][static_cast<std::size_t>(c + dc / 2)] = false;
        referenceCarve(walls, random, tr, tc);
    }
}

Walls referenceMaze(int n, SeededRandom& random) {
    Walls walls(static_cast<std::size_t>(n), std::vector<bool>(static_cast<std::size_t>(n), true));
    referenceCarve(walls, random, 1, 1);
    // The goal cell is opened after the carve, at (n-2, n-2), which matches the engine's goalR()
    // of n - 2.
    walls[static_cast<std::size_t>(n - 2)][static_cast<std::size_t>(n - 2)] = false;
    return walls;
}

// The shortest path of single steps from the player to the goal (directions).
std::vector<Cell> shortestPath(const MazePathEngine& engine) {
    const int n = engine.size();
    // from holds, per cell, the step that first reached it. The start gets {0, 0} only as a
    // visited mark. The backtrack stops at the player before it would read that mark.
    std::vector<std::optional<Cell>> from(static_cast<std::size_t>(n * n));
    std::deque<Cell> queue{{engine.playerR(), engine.playerC()}};
    from[static_cast<std::size_t>(engine.playerR() * n + engine.playerC())] = Cell{0, 0};
    const Cell steps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!queue.empty()) {
        const auto [r, c] = queue.front();
        queue.pop_front();
        for (const auto& [dr, dc] : steps) {
            const int tr = r + dr;
            const int tc = c + dc;
            if (engine.isWall(tr, tc) || from[static_cast<std::size_t>(tr * n + tc)]) {
                continue;
            }
            from[static_cast<std::size_t>(tr * n + tc)] = Cell{dr, dc};
            queue.emplace_back(tr, tc);
        }
    }
    std::vector<Cell> path;
    int r = engine.goalR();
    int c = engine.goalC();
    // An unreached goal gives an empty path, which the scoring test asserts against.
    if (!from[static_cast<std::size_t>(r * n + c)]) {
        return path;
    }
    // Each recorded step is subtracted and prepended, so the path comes out start-first.
    // Breadth-first order makes it a shortest one.
    while (r != engine.playerR() || c != engine.playerC()) {
        const Cell step = *from[static_cast<std::size_t>(r * n + c)];
        path.insert(path.begin(), step);
        r -= step.first;
        c -= step.second;
    }
    return path;
}

TEST(MazePathEngineTest, AnEvenSizeIsMadeOdd) {
    // Each pair is a requested size and the expected grid side. Even requests grow by one (10 →
    // 11, 14 → 15), and odd ones stay as they are.
    for (const auto& [size, n] : std::vector<Cell>{{10, 11}, {9, 9}, {7, 7}, {14, 15}}) {
        MazePathEngine engine(mazeConfig(size), 3);
        EXPECT_EQ(engine.size(), n) << size;
        EXPECT_EQ(engine.walls().size(), static_cast<std::size_t>(n));
        EXPECT_EQ(engine.goalR(), n - 2);
    }
}

TEST(MazePathEngineTest, TheCarveDrawsInTheOrderOfTheRecursiveCarve) {
    for (std::uint64_t seed : {1ULL, 2ULL, 77ULL, 123456789ULL}) {
        for (int n : {7, 11, 15}) {
            // The reference draws from its own generator, seeded like the engine's, so matching
            // walls mean matching draw order.
            SeededRandom random(seed);
            MazePathEngine engine(mazeConfig(n), seed);
            EXPECT_EQ(engine.walls(), referenceMaze(n, random)) << seed << " " << n;
            engine.reset();  // the next maze comes from the same generator
            EXPECT_EQ(engine.walls(), referenceMaze(n, random)) << seed << " " << n;
        }
    }
}

TEST(MazePathEngineTest, EveryMazeIsPerfectAndJoinsTheStartToTheGoal) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        // Requests cycle from 7 to 15, so both odd and even sizes get carved.
        const int size = 7 + static_cast<int>(seed % 9);
        MazePathEngine engine(mazeConfig(size), seed);
        const int n = engine.size();
        // Open cells: every odd-odd cell and one passage per tree edge.
        int open = 0;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                const bool border = r == 0 || c == 0 || r == n - 1 || c == n - 1;
                if (border || (r % 2 == 0 && c % 2 == 0)) {
                    ASSERT_TRUE(engine.isWall(r, c)) << seed;
                }
                open += engine.isWall(r, c) ? 0 : 1;
            }
        }
        // For n = 9 there are 4 × 4 = 16 rooms. A spanning tree over them has 15 passages, so 31
        // cells are open.
        const int rooms = ((n - 1) / 2) * ((n - 1) / 2);
        EXPECT_EQ(open, 2 * rooms - 1) << seed;
        // Breadth first from the start reaches every room and the goal.
        std::vector<bool> seen(static_cast<std::size_t>(n * n), false);
        std::deque<Cell> queue{{1, 1}};
        // n + 1 is the row-major index of (1, 1).
        seen[static_cast<std::size_t>(n + 1)] = true;
        int reached = 0;
        while (!queue.empty()) {
            const auto [r, c] = queue.front();
            queue.pop_front();
            ++reached;
            for (const auto& [dr, dc] : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
                const int tr = r + dr;
                const int tc = c + dc;
                if (!engine.isWall(tr, tc) && !seen[static_cast<std::size_t>(tr * n + tc)]) {
                    seen[static_cast<std::size_t>(tr * n + tc)] = true;
                    queue.emplace_back(tr, tc);
                }
            }
        }
        // Every open cell is reached, and their count is 2·rooms − 1. Together these show the open
        // cells form one tree: connected, with no loop.
        EXPECT_EQ(reached, open) << seed;
        EXPECT_TRUE(seen[static_cast<std::size_t>((n - 2) * n + n - 2)]) << seed;
    }
}

TEST(MazePathEngineTest, OneSeedCarvesOneMaze) {
    MazePathEngine a(mazeConfig(11), 42);
    MazePathEngine b(mazeConfig(11), 42);
    MazePathEngine c(mazeConfig(11), 43);
    EXPECT_EQ(a.walls(), b.walls());
    EXPECT_NE(a.walls(), c.walls());
}

TEST(MazePathEngineTest, KMovesEndWithTenKPlusTheGoal) {
    MazePathEngine engine(mazeConfig(11), 9);
    const auto path = shortestPath(engine);
    ASSERT_FALSE(path.empty());
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_FALSE(engine.won());
        // Without ice, each accepted move advances exactly one cell, so the path's steps are fed
        // to move one by one.
        ASSERT_TRUE(engine.move(path[i].first, path[i].second));
    }
    const int k = static_cast<int>(path.size());
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.moves(), k);
    // Each move scores 10 and the win adds 400. For example, a 12-step path ends at 520.
    EXPECT_EQ(engine.score(), 10 * k + 400);
    // After the win every move is refused.
    for (const auto& [dr, dc] : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
        EXPECT_FALSE(engine.move(dr, dc));
    }
    EXPECT_EQ(engine.score(), 10 * k + 400);
}

TEST(MazePathEngineTest, AWallOrTheEdgeRefusesAndChangesNothing) {
    MazePathEngine engine(mazeConfig(9), 5);
    // (1, 1) has the outer wall above and to the left.
    EXPECT_FALSE(engine.move(-1, 0));
    EXPECT_FALSE(engine.move(0, -1));
    EXPECT_EQ(engine.moves(), 0);
    EXPECT_EQ(engine.score(), 0);
    EXPECT_EQ(std::make_pair(engine.playerR(), engine.playerC()), Cell(1, 1));
}

// A 7 × 7 grid from rows of '#' (wall) and '.' (floor).
Walls gridOf(const std::vector<const char*>& rows) {
    Walls walls;
    for (const char* row : rows) {
        std::vector<bool> line;
        for (const char* p = row; *p != '\0'; ++p) {
            // Each '#' becomes a wall. Row widths come from the strings as written, seven per row
            // here.
            line.push_back(*p == '#');
        }
        walls.push_back(line);
    }
    return walls;
}

TEST(MazePathEngineTest, IceSlidesStopBeforeWallsAndOnTheGoal) {
    MazePathEngine engine(mazeConfig(7, true), 1);
    engine.setWalls(gridOf({"#######", "#....##", "####.##", "####.##", "####.##",
                            "#......",  // the goal (5, 5), open beyond it
                            "#######"}),
                    1, 1);
    ASSERT_TRUE(engine.move(0, 1));  // slides to the wall at (1, 5)
    EXPECT_EQ(std::make_pair(engine.playerR(), engine.playerC()), Cell(1, 4));
    // A slide over several cells still counts as one move and scores 10.
    EXPECT_EQ(engine.moves(), 1);
    EXPECT_EQ(engine.score(), 10);
    ASSERT_TRUE(engine.move(1, 0));  // down the corridor to (5, 4)
    EXPECT_EQ(std::make_pair(engine.playerR(), engine.playerC()), Cell(5, 4));
    // The player slides left from (5, 4) and stops at (5, 1), just before the wall at (5, 0).
    ASSERT_TRUE(engine.move(0, -1));
    EXPECT_EQ(std::make_pair(engine.playerR(), engine.playerC()), Cell(5, 1));
    ASSERT_TRUE(engine.move(0, 1));  // across: stops on the goal, not beyond
    EXPECT_EQ(std::make_pair(engine.playerR(), engine.playerC()), Cell(5, 5));
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.moves(), 4);
    // Four moves at 10 each plus the 400 win bonus.
    EXPECT_EQ(engine.score(), 4 * 10 + 400);
}

}  // namespace
}  // namespace tolvaren
