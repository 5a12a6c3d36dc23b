/*
 * Tests the number connect engine's deals and its drawing rules. A deal's size, pair count and win
 * bonus are set by the difficulty. Its numbers are the ends of consecutive segments of one path
 * through the board, and one seed always gives one deal. A test solver proves each deal solvable,
 * and draw replays a path through startPathAt followed by extendPath for each further cell. The
 * play tests check how starting on a number or mid-path, stepping, crossing another path and
 * stepping back each reshape the paths. They also check that the score is 150 per connected pair,
 * plus the win bonus only while the game is won.
 */
#include "games/number_connect/logic/number_connect_engine.h"
#include "number_connect_solver.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Cell = NumberConnectCell;
using Path = std::vector<Cell>;
using testing::NumberConnectSolution;
using testing::NumberConnectSolver;

constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

// If the solver finds nothing, this records a failure and returns an empty solution, so the
// calling test fails without crashing.
NumberConnectSolution solve(const NumberConnectEngine& engine) {
    auto solution = NumberConnectSolver(engine, 9).solve();
    EXPECT_TRUE(solution.has_value());
    return solution.value_or(NumberConnectSolution{});
}

// Draws a path by a start on its first cell and one step per further cell.
bool draw(NumberConnectEngine& engine, const Path& path) {
    // startPathAt gives the pair whose path now ends at this cell, or nothing when the cell starts
    // no path.
    const std::optional<int> pair = engine.startPathAt(path.front().row, path.front().col);
    if (!pair) {
        return false;
    }
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Drawing stops at the first refused step and returns false.
        if (!engine.extendPath(*pair, path[i].row, path[i].col)) {
            return false;
        }
    }
    return true;
}

// endpointAt is 0 on cells without a number.
bool isEndpoint(const NumberConnectEngine& engine, Cell cell) {
    return engine.endpointAt(cell.row, cell.col) != 0;
}

TEST(NumberConnectEngineTest, DifficultyRowsGiveSizePairsAndBonus) {
    struct Row {
        GameDifficulty difficulty;
        int size;
        int minPairs;
        int maxPairs;
        int bonus;
    };
    const Row rows[] = {{GameDifficulty::easy, 5, 4, 6, 250},
                        {GameDifficulty::normal, 6, 5, 9, 300},
                        {GameDifficulty::hard, 7, 7, 12, 350},
                        {GameDifficulty::expert, 8, 9, 16, 400}};
    for (const Row& row : rows) {
        std::set<int> counts;
        // 400 seeds per difficulty check the size and bonus. They also check that every pair count
        // falls in the row's range.
        for (std::int64_t seed = 0; seed < 400; ++seed) {
            const NumberConnectEngine engine(row.difficulty, seed);
            EXPECT_EQ(engine.size(), row.size);
            EXPECT_EQ(engine.winBonus(), row.bonus);
            EXPECT_GE(engine.pairCount(), row.minPairs) << seed;
            EXPECT_LE(engine.pairCount(), row.maxPairs) << seed;
            counts.insert(engine.pairCount());
        }
        // The cut varies: several pair counts come up.
        EXPECT_GE(counts.size(), 3u) << row.size;
    }
}

TEST(NumberConnectEngineTest, PairsAreConsecutiveSegmentsOfOnePathThroughTheBoard) {
    for (const GameDifficulty difficulty : kDifficulties) {
        for (std::int64_t seed = 0; seed < 50; ++seed) {
            const NumberConnectEngine engine(difficulty, seed);
            const auto& ends = engine.endpoints();
            const int n = engine.size();
            ASSERT_EQ(ends.size(), static_cast<std::size_t>(2 * engine.pairCount()));
            // Entered pair by pair, first then last cell of each segment.
            for (std::size_t i = 0; i < ends.size(); ++i) {
                // Pair numbers start at 1 and each pair has two entries. Entries 0 and 1 belong to
                // pair 1, entries 2 and 3 to pair 2, and so on.
                EXPECT_EQ(ends[i].second, static_cast<int>(i / 2) + 1);
            }
            // The path starts in a corner, and each segment starts beside the previous one's end.
            const Cell start = ends.front().first;
            EXPECT_TRUE((start.row == 0 || start.row == n - 1) && (start.col == 0 || start.col == n - 1));
            // Entry i ends one segment and entry i + 1 starts the next, and the two cells are one
            // step apart.
            for (std::size_t i = 1; i + 1 < ends.size(); i += 2) {
                EXPECT_EQ(NumberConnectSolver::distance(ends[i].first, ends[i + 1].first), 1) << seed;
            }
            // The last segment ends in a corner too.
            const Cell end = ends.back().first;
            EXPECT_TRUE((end.row == 0 || end.row == n - 1) && (end.col == 0 || end.col == n - 1));
        }
    }
}

TEST(NumberConnectEngineTest, EverySeedDealsASolvablePuzzleThatItsSolutionWins) {
    for (const GameDifficulty difficulty : kDifficulties) {
        for (std::int64_t seed = 0; seed < 200; ++seed) {
            NumberConnectEngine engine(difficulty, seed);
            std::set<std::pair<int, int>> cells;
            for (const auto& [cell, pair] : engine.endpoints()) {
                cells.insert({cell.row, cell.col});
            }
            // Every number stands on its own cell, so there are exactly twice as many distinct
            // cells as pairs.
            EXPECT_EQ(cells.size(), static_cast<std::size_t>(2 * engine.pairCount())) << seed;

            const auto solution = NumberConnectSolver(engine, 9).solve();
            ASSERT_TRUE(solution) << "difficulty " << static_cast<int>(difficulty) << " seed " << seed;
            for (const auto& [pair, path] : *solution) {
                ASSERT_TRUE(draw(engine, path)) << seed;
            }
            EXPECT_TRUE(engine.isWon()) << seed;
            EXPECT_EQ(engine.connectedCount(), engine.pairCount());
            // A won board scores 150 for each connected pair plus the difficulty's win bonus.
            EXPECT_EQ(engine.score(), 150 * engine.pairCount() + engine.winBonus());
        }
    }
}

TEST(NumberConnectEngineTest, OneSeedDealsOnePuzzle) {
    for (const GameDifficulty difficulty : kDifficulties) {
        const NumberConnectEngine a(difficulty, 20261216);
        const NumberConnectEngine b(difficulty, 20261216);
        EXPECT_EQ(a.endpoints(), b.endpoints());
        EXPECT_EQ(a.pairCount(), b.pairCount());
    }
    std::set<std::vector<NumberConnectEngine::Endpoint>> deals;
    for (std::int64_t seed = 0; seed < 20; ++seed) {
        deals.insert(NumberConnectEngine(GameDifficulty::expert, seed).endpoints());
    }
    // Twenty expert seeds must give more than five different deals.
    EXPECT_GT(deals.size(), 5u);
}

class NumberConnectPlayTest : public ::testing::Test {
protected:
    // The engine is declared before the solution, so it is already dealt when solve runs in the
    // next initialiser.
    NumberConnectEngine engine{GameDifficulty::easy, 7};
    NumberConnectSolution solution = solve(engine);
};

// Starting on either number, whether the pair is connected or half drawn, reduces that pair's path
// to that number alone. The cell after the number becomes free again.
TEST_F(NumberConnectPlayTest, StartingOnANumberReplacesThatPairsPath) {
    const auto& [pair, path] = solution.back();
    ASSERT_GE(path.size(), 3u);
    // Connected or not, a start on either number leaves that number alone.
    for (const Cell number : {path.front(), path.back()}) {
        ASSERT_TRUE(draw(engine, path));
        ASSERT_TRUE(engine.isPairConnected(pair));
        EXPECT_EQ(engine.startPathAt(number.row, number.col), pair);
        EXPECT_EQ(engine.pathOf(pair), Path{number});
        EXPECT_FALSE(engine.isPairConnected(pair));
        EXPECT_EQ(engine.pathAt(path[1].row, path[1].col), 0);
    }
    ASSERT_EQ(engine.startPathAt(path.front().row, path.front().col), pair);
    ASSERT_TRUE(engine.extendPath(pair, path[1].row, path[1].col));
    EXPECT_EQ(engine.startPathAt(path.front().row, path.front().col), pair);
    EXPECT_EQ(engine.pathOf(pair), Path{path.front()});
    // The pair keeps its place among the paths.
    EXPECT_EQ(engine.paths().size(), 1u);
}

// Starting on the second cell keeps the path up to and including it, drops the rest, and lets
// drawing go on from there.
TEST_F(NumberConnectPlayTest, StartingMidPathCutsAfterThePressedCellAndDrawsOnFromThere) {
    const auto& [pair, path] = solution.back();
    ASSERT_GE(path.size(), 3u);
    ASSERT_TRUE(draw(engine, path));
    EXPECT_EQ(engine.startPathAt(path[1].row, path[1].col), pair);
    EXPECT_EQ(engine.pathOf(pair), (Path{path[0], path[1]}));
    EXPECT_TRUE(engine.extendPath(pair, path[2].row, path[2].col));
    // An empty cell is no start.
    for (int r = 0; r < engine.size(); ++r) {
        for (int c = 0; c < engine.size(); ++c) {
            if (engine.endpointAt(r, c) == 0 && engine.pathAt(r, c) == 0) {
                const auto before = engine.paths();
                // An empty cell returns nothing and leaves every path unchanged.
                EXPECT_EQ(engine.startPathAt(r, c), std::nullopt);
                EXPECT_EQ(engine.paths(), before);
            }
        }
    }
    // A cell off the board is no start either.
    EXPECT_EQ(engine.startPathAt(-1, 0), std::nullopt);
}

TEST_F(NumberConnectPlayTest, StepsThatAreNoOrthogonalNeighbourAreRefused) {
    const auto& [pair, path] = solution.front();
    const Cell from = path.front();
    const int n = engine.size();
    // Without a path nothing extends.
    EXPECT_FALSE(engine.extendPath(pair, path[1].row, path[1].col));
    ASSERT_EQ(engine.startPathAt(from.row, from.col), pair);
    struct Case {
        int row;
        int col;
        const char* what;
    };
    // The start may lie on an edge, so some of these cells fall outside the board. Every one must
    // be refused and leave the path as just the start.
    const Case refused[] = {{from.row + 1, from.col + 1, "diagonal"}, {from.row - 1, from.col - 1, "diagonal"},
                            {from.row + 1, from.col - 1, "diagonal"}, {from.row, from.col + 2, "two apart"},
                            {from.row + 2, from.col, "two apart"},    {from.row, from.col, "the last cell"},
                            {-1, from.col, "outside"},                {from.row, n, "outside"}};
    for (const Case& c : refused) {
        EXPECT_FALSE(engine.extendPath(pair, c.row, c.col)) << c.what;
        EXPECT_EQ(engine.pathOf(pair), Path{from}) << c.what;
    }
    // An unknown pair number is refused, while the true neighbour is then accepted.
    EXPECT_FALSE(engine.extendPath(engine.pairCount() + 1, path[1].row, path[1].col));
    EXPECT_TRUE(engine.extendPath(pair, path[1].row, path[1].col));
}

TEST_F(NumberConnectPlayTest, APathNeverStepsOnAnotherPairsNumber) {
    for (const auto& [pair, path] : solution) {
        for (const auto& [cell, other] : engine.endpoints()) {
            // The test looks for a number of another pair directly beside the start of some path.
            // It checks the first such case and then returns.
            if (other == pair || NumberConnectSolver::distance(cell, path.front()) != 1) {
                continue;
            }
            ASSERT_TRUE(engine.startPathAt(path.front().row, path.front().col));
            EXPECT_FALSE(engine.extendPath(pair, cell.row, cell.col));
            EXPECT_EQ(engine.pathOf(pair).size(), 1u);
            return;
        }
    }
    FAIL() << "no number beside another pair's number";
}

// The search looks for an easy seed where one pair's number lies beside an inner cell of another
// pair's path, excluding that path's two ends.
TEST(NumberConnectEngineTest, CrossingAPathCutsItJustBeforeTheCrossedCellAndLowersTheScore) {
    // A seed whose solution has a number beside the middle of another pair's path.
    for (std::int64_t seed = 0; seed < 100; ++seed) {
        NumberConnectEngine engine(GameDifficulty::easy, seed);
        const NumberConnectSolution solution = solve(engine);
        for (const auto& [mover, moverPath] : solution) {
            for (const auto& [other, otherPath] : solution) {
                for (std::size_t i = 1; other != mover && i + 1 < otherPath.size(); ++i) {
                    const Cell crossed = otherPath[i];
                    const Cell from = moverPath.front();
                    if (NumberConnectSolver::distance(from, crossed) != 1) {
                        continue;
                    }
                    for (const auto& [pair, path] : solution) {
                        ASSERT_TRUE(draw(engine, path));
                    }
                    ASSERT_TRUE(engine.isWon());
                    // Restarting the mover on its number ends the win. The score falls to 150 for
                    // each other pair, and the bonus is gone.
                    ASSERT_EQ(engine.startPathAt(from.row, from.col), mover);
                    const std::int64_t before = engine.score();
                    EXPECT_EQ(before, 150 * (engine.pairCount() - 1));
                    EXPECT_TRUE(engine.extendPath(mover, crossed.row, crossed.col));
                    // The crossed path keeps only the cells before the crossed one. The mover
                    // takes that cell.
                    EXPECT_EQ(engine.pathOf(other), Path(otherPath.begin(), otherPath.begin() + static_cast<long>(i)));
                    EXPECT_EQ(engine.pathOf(mover), (Path{from, crossed}));
                    EXPECT_EQ(engine.pathAt(crossed.row, crossed.col), mover);
                    EXPECT_FALSE(engine.isPairConnected(other));
                    EXPECT_EQ(engine.score(), before - 150);
                    // Both the mover and the crossed pair are now unconnected.
                    EXPECT_EQ(engine.connectedCount(), engine.pairCount() - 2);
                    return;
                }
            }
        }
    }
    FAIL() << "no number beside another path";
}

TEST_F(NumberConnectPlayTest, AConnectedPathRefusesGrowthButStepsBack) {
    for (const auto& [pair, path] : solution) {
        ASSERT_TRUE(draw(engine, path));
        const Cell end = path.back();
        const std::int64_t connectedScore = engine.score();
        // The test looks for the first pair whose far end has a free neighbour, meaning one on the
        // board with no path and no number.
        for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const Cell c{end.row + dr, end.col + dc};
            if (c.row < 0 || c.col < 0 || c.row >= engine.size() || c.col >= engine.size() ||
                engine.pathAt(c.row, c.col) != 0 || isEndpoint(engine, c)) {
                continue;
            }
            // A connected path refuses any further cell.
            EXPECT_FALSE(engine.extendPath(pair, c.row, c.col));
            EXPECT_EQ(engine.pathOf(pair), path);
            // Back along itself: shorter, no longer connected, 150 less.
            const Cell back = path[path.size() - 2];
            EXPECT_TRUE(engine.extendPath(pair, back.row, back.col));
            EXPECT_EQ(engine.pathOf(pair), Path(path.begin(), path.end() - 1));
            EXPECT_EQ(engine.score(), connectedScore - 150);
            // Stepping back from an unconnected path changes nothing in the score.
            if (path.size() >= 3) {
                const Cell further = path[path.size() - 3];
                // From an unconnected path, a further step back shortens it again and leaves the
                // score as it was.
                EXPECT_TRUE(engine.extendPath(pair, further.row, further.col));
                EXPECT_EQ(engine.score(), connectedScore - 150);
            }
            return;
        }
    }
    FAIL() << "no free cell beside a connected end";
}

TEST(NumberConnectEngineTest, AGameIsWonWithEmptyCellsLeftAndEasyScores150APairPlus250) {
    for (std::int64_t seed = 0; seed < 100; ++seed) {
        NumberConnectEngine engine(GameDifficulty::easy, seed);
        const NumberConnectSolution solution = solve(engine);
        std::size_t covered = 0;
        for (const auto& [pair, path] : solution) {
            covered += path.size();
        }
        // Easy boards are 5 by 5, so a solution covering 25 cells fills the board and the seed is
        // skipped.
        if (covered == 25) {
            continue;
        }
        for (std::size_t i = 0; i < solution.size(); ++i) {
            EXPECT_FALSE(engine.isWon());
            // Before each path is drawn the game is not won, and the score counts 150 for every
            // path already drawn.
            EXPECT_EQ(engine.score(), static_cast<std::int64_t>(150 * i));
            ASSERT_TRUE(draw(engine, solution[i].second));
        }
        EXPECT_TRUE(engine.isWon());
        // Connecting every pair wins the game even with empty cells left. The score adds the easy
        // bonus of 250.
        EXPECT_EQ(engine.score(), 150 * engine.pairCount() + 250);
        return;
    }
    FAIL() << "every solution filled the board";
}

}  // namespace
}  // namespace tolvaren
