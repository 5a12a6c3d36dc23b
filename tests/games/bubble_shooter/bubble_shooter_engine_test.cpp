/*
 * Drives BubbleShooterEngine directly through seeded construction, setGrid, setFlying, step and
 * the aim methods, and checks the deal, hex neighbours, popping and dropping, ceiling pushes,
 * loss, win, wall bounces, aiming and exact replay. Most tests build a grid with gridOf and
 * install it with setGrid. Some then prime the miss counter with setShotsWithoutPop. Shots are
 * made with landAt, which fires a bubble straight up from a chosen cell's centre and steps the
 * engine until the bubble settles; occupied counts the filled cells afterwards. Each test owns its
 * own engines, so no state is shared between tests.
 */
#include "games/bubble_shooter/logic/bubble_shooter_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Engine = BubbleShooterEngine;
using Grid = Engine::Grid;

// One frame of 0.016 s, the step used for every normal frame below.
constexpr double kFrame = 0.016;

// A grid with the given rows from the top; the rest empty.
Grid gridOf(std::initializer_list<std::array<int, Engine::kCols>> rows) {
    // Value-initialised, so every cell starts at 0 (empty). The given rows fill from row 0 down,
    // and rows written as {0} stay empty.
    Grid grid{};
    std::size_t row = 0;
    for (const auto& values : rows) {
        grid[row++] = values;
    }
    return grid;
}

// Sends a bubble of `color` up from the centre of (row, col): it touches the
// bubbles above that cell (or the ceiling) at once and settles there.
BubbleStepResult landAt(Engine& engine, int row, int col, int color) {
    // The bubble starts at the cell's centre with vx 0 and vy -kSpeed, so it moves straight up and
    // meets the bubbles above, or the ceiling for row 0, on its first step.
    engine.setFlying(FlyingBubble{engine.cellX(row, col), Engine::cellY(row), 0, -Engine::kSpeed, color});
    BubbleStepResult result;
    // Stops as soon as flying() is empty, so the result returned is from the step that settled the
    // bubble; the cap of 100 steps only bounds a bubble that never lands.
    for (int i = 0; i < 100 && engine.flying(); ++i) {
        result = engine.step(kFrame);
    }
    return result;
}

// Counts the non-zero cells across the whole grid.
int occupied(const Engine& engine) {
    int count = 0;
    for (int row = 0; row < Engine::kRows; ++row) {
        for (int col = 0; col < Engine::kCols; ++col) {
            count += engine.cell(row, col) != 0 ? 1 : 0;
        }
    }
    return count;
}

// For each difficulty, a SeededRandom built from the same seed must reproduce the deal. Rows 0 to
// 4 are filled in row-major order with nextInt(colorCount()) + 1, and every lower row is empty.
TEST(BubbleShooterEngineTest, DealsFortyCellsInRowOrderAndLaunchesAColourOfTheGrid) {
    for (const auto difficulty :
         {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
        Engine engine(difficulty, 1234);
        SeededRandom replay(1234);
        std::set<int> present;
        for (int row = 0; row < Engine::kRows; ++row) {
            for (int col = 0; col < Engine::kCols; ++col) {
                const int expected = row < 5 ? static_cast<int>(replay.nextInt(engine.colorCount())) + 1 : 0;
                EXPECT_EQ(engine.cell(row, col), expected) << row << "," << col;
                if (expected != 0) {
                    present.insert(expected);
                }
            }
        }
        // Both the loaded colour and the waiting colour must be colours that are on the board.
        EXPECT_TRUE(present.count(engine.currentColor()) == 1);
        EXPECT_TRUE(present.count(engine.nextColor()) == 1);
        EXPECT_DOUBLE_EQ(engine.aimAngle(), Engine::kStraightUp);
        EXPECT_TRUE(engine.canShoot());
    }
    // Normal pushes a new row after 5 misses, easy after 6 and expert after 3; hard uses 6
    // colours.
    EXPECT_EQ(Engine(GameDifficulty::easy, 1).pushEveryShots(), 6);
    EXPECT_EQ(Engine(GameDifficulty::normal, 1).pushEveryShots(), 5);
    EXPECT_EQ(Engine(GameDifficulty::hard, 1).colorCount(), 6);
    EXPECT_EQ(Engine(GameDifficulty::expert, 1).pushEveryShots(), 3);
}

// The hex neighbours are exactly the cells one diameter away, for both parities.
TEST(BubbleShooterEngineTest, NeighboursAreTheCellsOneDiameterAwayForBothParities) {
    // For both row parities, and for every cell, collects by brute force each cell whose centre is
    // 2 * kRadius away (within 0.1). That set must equal the list from neighbors().
    for (const int parity : {0, 1}) {
        Engine engine(GameDifficulty::normal, 1);
        engine.setGrid(Grid{}, parity);
        for (int row = 0; row < Engine::kRows; ++row) {
            for (int col = 0; col < Engine::kCols; ++col) {
                std::set<std::pair<int, int>> byDistance;
                for (int r = 0; r < Engine::kRows; ++r) {
                    for (int c = 0; c < Engine::kCols; ++c) {
                        const double d = std::hypot(engine.cellX(r, c) - engine.cellX(row, col),
                                                    Engine::cellY(r) - Engine::cellY(row));
                        if (std::abs(d - 2 * Engine::kRadius) < 0.1) {
                            byDistance.insert({r, c});
                        }
                    }
                }
                std::set<std::pair<int, int>> listed;
                for (const BubbleCell& n : engine.neighbors(row, col)) {
                    listed.insert({n.row, n.col});
                }
                EXPECT_EQ(listed, byDistance) << "parity " << parity << " cell " << row << "," << col;
            }
        }
    }
    Engine engine(GameDifficulty::normal, 1);
    engine.setGrid(Grid{}, 0);
    // In the vector comparisons order matters. For cell (2, 3), parity 0 gives the rows above and
    // below columns 2 and 3, while parity 1 shifts them to columns 3 and 4.
    EXPECT_EQ(engine.neighbors(2, 3), (std::vector<BubbleCell>{{1, 2}, {1, 3}, {2, 2}, {2, 4}, {3, 2}, {3, 3}}));
    engine.setGrid(Grid{}, 1);
    EXPECT_EQ(engine.neighbors(2, 3), (std::vector<BubbleCell>{{1, 3}, {1, 4}, {2, 2}, {2, 4}, {3, 3}, {3, 4}}));
}

// The result reads as {popped, cleared, lost}. Landing colour 1 at (0, 2) joins the two 1s for a
// group of 3, worth 3 * 20 = 60, and resets the primed miss count from 3 to 0. Seven bubbles plus
// one, minus three, leaves 5.
TEST(BubbleShooterEngineTest, AGroupOfThreePopsForSixtyAndAGroupOfTwoIsAMiss) {
    Engine engine(GameDifficulty::normal, 1);
    engine.setGrid(gridOf({{1, 1, 0, 2, 3, 2, 3, 2}}));
    engine.setShotsWithoutPop(3);
    const BubbleStepResult pop = landAt(engine, 0, 2, 1);
    EXPECT_EQ(pop, (BubbleStepResult{3, false, false}));
    EXPECT_EQ(engine.score(), 60);
    EXPECT_EQ(engine.shotsWithoutPop(), 0);
    EXPECT_EQ(occupied(engine), 5);

    // With a single 1 on the row, the group is only two: nothing pops, the miss counter rises to 1
    // and the landed bubble stays, so 6 + 1 = 7 cells are filled.
    Engine miss(GameDifficulty::normal, 1);
    miss.setGrid(gridOf({{0, 1, 0, 2, 3, 2, 3, 2}}));
    EXPECT_EQ(landAt(miss, 0, 2, 1), (BubbleStepResult{0, false, false}));
    EXPECT_EQ(miss.score(), 0);
    EXPECT_EQ(miss.shotsWithoutPop(), 1);
    EXPECT_EQ(miss.cell(0, 2), 1);
    EXPECT_EQ(occupied(miss), 7);
}

TEST(BubbleShooterEngineTest, APopDropsWhatNoLongerHangsFromTheCeilingAndAMissDropsNothing) {
    Engine engine(GameDifficulty::normal, 1);
    // (1, 0) and (2, 0) hang only from (0, 0) and (0, 1).
    engine.setGrid(gridOf({{1, 1, 0, 3, 3, 3, 3, 3}, {4, 0, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(landAt(engine, 0, 2, 1).popped, 3);
    // The three popped 1s score 20 each and the two dropped 4s score 40 each: 60 + 80 = 140. Of
    // the 10 bubbles after landing, 5 remain.
    EXPECT_EQ(engine.score(), 3 * 20 + 2 * 40);
    EXPECT_EQ(engine.cell(1, 0), 0);
    EXPECT_EQ(engine.cell(2, 0), 0);
    EXPECT_EQ(occupied(engine), 5);

    Engine miss(GameDifficulty::normal, 1);
    // (3, 3) already hangs from nothing. The landed 1 touches only a 2 and a 3, so there is no
    // group, and a bubble falls only after a pop.
    miss.setGrid(gridOf({{1, 2, 0, 3, 3, 3, 3, 3}, {0}, {0}, {0, 0, 0, 5, 0, 0, 0, 0}}));
    landAt(miss, 0, 2, 1);
    EXPECT_EQ(miss.cell(3, 3), 5);  // floating, but nothing popped
    EXPECT_EQ(miss.score(), 0);
}

// For each difficulty, fires one fewer miss than its push threshold and checks that no row has
// come down yet. The next miss resets the counter, flips the row parity to 1, moves the old top
// row to row 1 and fills a new row 0 completely.
TEST(BubbleShooterEngineTest, ANewCeilingRowComesAfterTheDifficultysMissesInARow) {
    struct Case {
        GameDifficulty difficulty;
        int misses;
    };
    for (const Case& c : {Case{GameDifficulty::easy, 6}, Case{GameDifficulty::normal, 5},
                          Case{GameDifficulty::hard, 4}, Case{GameDifficulty::expert, 3}}) {
        Engine engine(c.difficulty, 99);
        const std::array<int, Engine::kCols> top{1, 2, 1, 2, 1, 2, 1, 2};
        engine.setGrid(gridOf({top}));
        // Misses of colours not in the row, each touching at most one of its colour.
        const std::vector<std::pair<BubbleCell, int>> shots = {{{1, 0}, 3}, {{1, 2}, 4}, {{1, 4}, 5},
                                                               {{1, 6}, 6}, {{1, 1}, 3}, {{1, 3}, 4}};
        // Colours 3 to 6 are absent from the top row, and no three of a colour ever touch, so
        // every shot is a miss. The list has six entries, enough for easy's threshold.
        for (int i = 0; i < c.misses - 1; ++i) {
            landAt(engine, shots[static_cast<std::size_t>(i)].first.row, shots[static_cast<std::size_t>(i)].first.col,
                   shots[static_cast<std::size_t>(i)].second);
            EXPECT_EQ(engine.rowParity(), 0);
        }
        EXPECT_EQ(engine.shotsWithoutPop(), c.misses - 1);
        const auto last = shots[static_cast<std::size_t>(c.misses - 1)];
        landAt(engine, last.first.row, last.first.col, last.second);
        EXPECT_EQ(engine.shotsWithoutPop(), 0);
        EXPECT_EQ(engine.rowParity(), 1);
        EXPECT_EQ(engine.grid()[1], top);
        EXPECT_TRUE(std::all_of(engine.grid()[0].begin(), engine.grid()[0].end(), [](int v) { return v != 0; }));
    }
}

// Three misses bring the counter to 3, then a pop resets it to 0. Four more misses leave it at 4,
// under normal's threshold of 5, so the parity stays 0; without the reset the count would have
// reached 7 and a row would have come down.
TEST(BubbleShooterEngineTest, APopBetweenMissesStartsTheCountAgain) {
    Engine engine(GameDifficulty::normal, 5);
    engine.setGrid(gridOf({{1, 1, 2, 3, 4, 2, 3, 4}}));
    landAt(engine, 1, 2, 5);
    landAt(engine, 1, 4, 6);
    landAt(engine, 1, 6, 5);
    EXPECT_EQ(engine.shotsWithoutPop(), 3);
    EXPECT_EQ(landAt(engine, 1, 0, 1).popped, 3);  // (1, 0) hangs from (0, 0) and (0, 1)
    EXPECT_EQ(engine.shotsWithoutPop(), 0);
    landAt(engine, 2, 2, 6);
    landAt(engine, 2, 5, 6);
    landAt(engine, 2, 7, 5);
    landAt(engine, 1, 3, 3);
    EXPECT_EQ(engine.shotsWithoutPop(), 4);
    EXPECT_EQ(engine.rowParity(), 0);
}

// The counter is primed at 4 on normal, so the miss at (1, 0) triggers a push. The push carries
// the bubble at (10, 4) down to (11, 4), and the same step reports the loss. After that the engine
// refuses to shoot and every step keeps reporting the loss.
TEST(BubbleShooterEngineTest, APushThatReachesRowElevenLosesAtOnce) {
    Engine engine(GameDifficulty::normal, 3);
    Grid grid = gridOf({{1, 2, 1, 2, 1, 2, 1, 2}});
    grid[10][4] = 3;
    engine.setGrid(grid);
    engine.setShotsWithoutPop(4);
    const BubbleStepResult result = landAt(engine, 1, 0, 5);
    EXPECT_EQ(result, (BubbleStepResult{0, false, true}));
    EXPECT_TRUE(engine.lost());
    EXPECT_NE(engine.cell(11, 4), 0);
    EXPECT_FALSE(engine.canShoot());
    EXPECT_FALSE(engine.shoot());
    EXPECT_EQ(engine.step(kFrame), (BubbleStepResult{0, false, true}));
}

// Landing colour 1 at (0, 2) pops three 1s and drops the 4 at (1, 1), for 60 + 40 = 100. The board
// is then empty, so cleared is set in that same step. Once cleared, shoot fails and swapBubbles
// leaves the colours as they are.
TEST(BubbleShooterEngineTest, TheLastPopWinsInTheSameStep) {
    Engine engine(GameDifficulty::normal, 3);
    engine.setGrid(gridOf({{1, 1, 0, 0, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0, 0, 0}}));
    const BubbleStepResult result = landAt(engine, 0, 2, 1);
    EXPECT_EQ(result, (BubbleStepResult{3, true, false}));
    EXPECT_EQ(engine.score(), 3 * 20 + 40);
    EXPECT_TRUE(engine.cleared());
    EXPECT_FALSE(engine.shoot());
    const int current = engine.currentColor();
    engine.swapBubbles();
    EXPECT_EQ(engine.currentColor(), current);
}

TEST(BubbleShooterEngineTest, TheFlattestShotBouncesOffTheWallAtFullSpeedAndFramesAreClamped) {
    Engine engine(GameDifficulty::normal, 3);
    engine.setGrid(gridOf({{1, 2, 1, 2, 1, 2, 1, 2}}));
    // An adjustment far past the limit clamps the aim to kMaxAim.
    engine.adjustAim(10);
    EXPECT_DOUBLE_EQ(engine.aimAngle(), Engine::kMaxAim);
    ASSERT_TRUE(engine.shoot());
    // A long frame moves the bubble by one clamped frame only.
    engine.step(0.5);
    ASSERT_TRUE(engine.flying());
    // A 0.5 s step moves the bubble only kMaxDt * kSpeed from the launcher.
    EXPECT_NEAR(std::hypot(engine.flying()->x - Engine::kLauncherX, engine.flying()->y - Engine::kLauncherY),
                Engine::kMaxDt * Engine::kSpeed, 1e-9);
    bool bounced = false;
    for (int i = 0; i < 200 && engine.flying(); ++i) {
        engine.step(kFrame);
        // Once vx turns negative the bubble has bounced off the right wall. It must never pass
        // kRightLimit, and its speed must stay kSpeed.
        if (engine.flying() && engine.flying()->vx < 0) {
            bounced = true;
            EXPECT_LE(engine.flying()->x, Engine::kRightLimit);
            EXPECT_NEAR(std::hypot(engine.flying()->vx, engine.flying()->vy), Engine::kSpeed, 1e-9);
        }
    }
    EXPECT_TRUE(bounced);
}

TEST(BubbleShooterEngineTest, PointsAtOrBelowTheLauncherLeaveTheAim) {
    Engine engine(GameDifficulty::normal, 3);
    engine.adjustAim(-0.5);
    const double aim = engine.aimAngle();
    // Points with y of 472 or more leave the aim unchanged, while y of 471 and 470 below are
    // accepted.
    for (const double y : {472.0, 484.0, 520.0, 900.0}) {
        engine.setAimFromPoint(10, y);
        EXPECT_DOUBLE_EQ(engine.aimAngle(), aim) << y;
    }
    // A point at x 178.5 aims straight up, and points far to either side clamp to kMaxAim or
    // kMinAim.
    engine.setAimFromPoint(178.5, 471);
    EXPECT_DOUBLE_EQ(engine.aimAngle(), Engine::kStraightUp);
    engine.setAimFromPoint(1000, 470);
    EXPECT_DOUBLE_EQ(engine.aimAngle(), Engine::kMaxAim);
    engine.setAimFromPoint(-1000, 470);
    EXPECT_DOUBLE_EQ(engine.aimAngle(), Engine::kMinAim);
}

TEST(BubbleShooterEngineTest, TheAimRayReflectsAtTheWallsAndStopsAtTheGrid) {
    Engine engine(GameDifficulty::normal, 3);
    // The ray starts at the launcher and has at most 53 points. Straight up, it ends within one
    // diameter below row 4's centre, where the bubble would first touch the dealt rows.
    const auto up = engine.computeAimRay();
    ASSERT_GE(up.size(), 2u);
    EXPECT_EQ(up.front(), std::make_pair(Engine::kLauncherX, Engine::kLauncherY));
    EXPECT_LE(up.size(), 53u);
    // Straight up stops at the first contact with the five dealt rows.
    EXPECT_GT(up.back().second, Engine::cellY(4));
    EXPECT_LT(up.back().second, Engine::cellY(4) + 2 * Engine::kRadius);

    // With an empty grid and the flattest aim, nothing stops the ray, so it fills all 53 points.
    // It reflects exactly at kRightLimit and stays between the two limits.
    engine.setGrid(Grid{});
    engine.adjustAim(10);
    const auto flat = engine.computeAimRay();
    EXPECT_EQ(flat.size(), 53u);
    EXPECT_TRUE(std::any_of(flat.begin(), flat.end(), [](const auto& p) { return p.first == Engine::kRightLimit; }));
    for (const auto& [x, y] : flat) {
        EXPECT_GE(x, Engine::kLeftLimit);
        EXPECT_LE(x, Engine::kRightLimit);
    }
}

TEST(BubbleShooterEngineTest, TheSameSeedAndShotsReplayExactly) {
    // Plays up to 30 shots from a fixed list of seven aim changes, swapping before every fourth
    // shot and stepping each bubble until it settles.
    const auto play = [](Engine& engine) {
        const double aims[] = {-0.3, 0.5, -0.7, 0.2, 0.9, -1.1, 0.4};
        for (int shot = 0; shot < 30 && engine.canShoot(); ++shot) {
            engine.adjustAim(aims[shot % 7]);
            if (shot % 4 == 3) {
                engine.swapBubbles();
            }
            engine.shoot();
            for (int i = 0; i < 200 && engine.flying(); ++i) {
                engine.step(kFrame);
            }
        }
    };
    // Two engines with the same difficulty and seed, given the same inputs, must end with equal
    // grids, parity, colours, score and loss state.
    Engine a(GameDifficulty::hard, 77);
    Engine b(GameDifficulty::hard, 77);
    play(a);
    play(b);
    EXPECT_EQ(a.grid(), b.grid());
    EXPECT_EQ(a.rowParity(), b.rowParity());
    EXPECT_EQ(a.currentColor(), b.currentColor());
    EXPECT_EQ(a.nextColor(), b.nextColor());
    EXPECT_EQ(a.score(), b.score());
    EXPECT_EQ(a.lost(), b.lost());
}

}  // namespace
}  // namespace tolvaren
