/*
 * Tests the snake engine on its own. Cells are (row, column) on a 16 x 16 grid, and the body is
 * listed head first. setState places a body, heading and apple directly, so each case starts from
 * a known position. Each step moves the head one cell in the heading and reports moved, ateApple
 * or ended, and an ended game stays over. Seeded runs are checked for repeatable apples, and the
 * first apple is derived by hand from the same draw the engine makes.
 */
#include "games/snake/logic/snake_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tolvaren {
namespace {

using Cells = std::vector<SnakeCell>;

bool onBody(const SnakeEngine& engine, SnakeCell cell) {
    return std::find(engine.body().begin(), engine.body().end(), cell) != engine.body().end();
}

// An apple out of the way of the snake's path in the test.
constexpr SnakeCell kFarApple{15, 15};

TEST(SnakeEngineTest, StartsInTheMiddleHeadingRight) {
    SnakeEngine engine(GameDifficulty::normal, 7);
    // The head (8, 8) leads, and the tail trails to its left, matching the heading right.
    EXPECT_EQ(engine.body(), (Cells{{8, 8}, {8, 7}, {8, 6}}));
    EXPECT_EQ(engine.direction(), GameDirection::right);
    EXPECT_EQ(engine.score(), 0);
    EXPECT_FALSE(engine.gameOver());
    EXPECT_FALSE(onBody(engine, engine.apple()));
}

TEST(SnakeEngineTest, LeavingTheBoardAtEachEdgeEndsTheGame) {
    struct Case {
        const char* name;
        GameDirection heading;
        Cells body;
        int safeSteps;  // steps before the head leaves
    };
    // Top: from row 2 the head reaches rows 1 and 0, then the third step leaves. Left: from column
    // 1 only column 0 is safe. Bottom and right mirror these from row 13 and column 14.
    const std::vector<Case> cases = {
        {"top", GameDirection::up, {{2, 5}, {3, 5}, {4, 5}}, 2},
        {"bottom", GameDirection::down, {{13, 5}, {12, 5}, {11, 5}}, 2},
        {"left", GameDirection::left, {{5, 1}, {5, 2}, {5, 3}}, 1},
        {"right", GameDirection::right, {{5, 14}, {5, 13}, {5, 12}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnakeEngine engine(GameDifficulty::normal, 1);
        engine.setState(c.body, c.heading, kFarApple);
        for (int i = 0; i < c.safeSteps; ++i) {
            EXPECT_EQ(engine.step(), SnakeStepResult::moved);
        }
        EXPECT_EQ(engine.step(), SnakeStepResult::ended);
        EXPECT_TRUE(engine.gameOver());
        EXPECT_EQ(engine.step(), SnakeStepResult::ended);  // it stays over
        // Ending neither moves nor shortens the body.
        EXPECT_EQ(engine.body().size(), 3u);
    }
}

TEST(SnakeEngineTest, TurnsAreJudgedAgainstTheCurrentHeading) {
    struct Case {
        const char* name;
        std::vector<GameDirection> requests;  // within one step, heading right
        GameDirection after;
    };
    // Each request is judged against the heading in force, not the last request: after up, left is
    // still refused as opposite of right, while down is accepted and replaces up.
    const std::vector<Case> cases = {
        {"opposite ignored", {GameDirection::left}, GameDirection::right},
        {"up then left keeps up", {GameDirection::up, GameDirection::left}, GameDirection::up},
        {"up then down gives down", {GameDirection::up, GameDirection::down}, GameDirection::down},
        {"the last valid wins", {GameDirection::down, GameDirection::up}, GameDirection::up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnakeEngine engine(GameDifficulty::normal, 1);
        engine.setState({{8, 8}, {8, 7}, {8, 6}}, GameDirection::right, kFarApple);
        for (GameDirection d : c.requests) {
            engine.setDirection(d);
        }
        engine.step();
        EXPECT_EQ(engine.direction(), c.after);
        EXPECT_FALSE(engine.gameOver());
    }
    EXPECT_TRUE(SnakeEngine::isOpposite(GameDirection::up, GameDirection::down));
    EXPECT_FALSE(SnakeEngine::isOpposite(GameDirection::up, GameDirection::up));
    EXPECT_FALSE(SnakeEngine::isOpposite(GameDirection::left, GameDirection::down));
}

TEST(SnakeEngineTest, AFourCellSnakeCirclesATwoByTwoSquareForever) {
    SnakeEngine engine(GameDifficulty::normal, 1);
    // Head (4,5) heading right; each step enters the cell the tail leaves.
    engine.setState({{4, 5}, {4, 4}, {5, 4}, {5, 5}}, GameDirection::right, kFarApple);
    // The turns trace (4,5)→(5,5)→(5,4)→(4,4)→(4,5); each time the head enters the cell the tail
    // leaves in the same step, which the test requires not to count as a collision.
    const std::vector<GameDirection> loop = {GameDirection::down, GameDirection::left, GameDirection::up,
                                             GameDirection::right};
    for (int i = 0; i < 40; ++i) {
        engine.setDirection(loop[static_cast<std::size_t>(i % 4)]);
        ASSERT_EQ(engine.step(), SnakeStepResult::moved) << "step " << i;
    }
    EXPECT_EQ(engine.body().size(), 4u);
}

TEST(SnakeEngineTest, RunningIntoTheBodyEndsTheGame) {
    SnakeEngine engine(GameDifficulty::normal, 1);
    // Five cells: (5,5) below the head is body, not the leaving tail.
    engine.setState({{4, 5}, {4, 4}, {5, 4}, {5, 5}, {5, 6}}, GameDirection::right, kFarApple);
    // Turning down sends the head to (5,5), which stays occupied because the tail is (5,6).
    engine.setDirection(GameDirection::down);
    EXPECT_EQ(engine.step(), SnakeStepResult::ended);
    EXPECT_TRUE(engine.gameOver());
}

TEST(SnakeEngineTest, EatingScoresTwentyGrowsOneCellAndTheAppleAvoidsTheBody) {
    for (std::int64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // On hard, for each of 40 seeds, the apple one cell ahead is eaten, the tail is kept so
        // the body grows to 4, and the new apple never lands on the body.
        SnakeEngine engine(GameDifficulty::hard, seed);
        engine.setState({{8, 8}, {8, 7}, {8, 6}}, GameDirection::right, {8, 9});
        EXPECT_EQ(engine.step(), SnakeStepResult::ateApple);
        EXPECT_EQ(engine.score(), 20);
        EXPECT_EQ(engine.body(), (Cells{{8, 9}, {8, 8}, {8, 7}, {8, 6}}));
        EXPECT_FALSE(onBody(engine, engine.apple()));
    }
}

TEST(SnakeEngineTest, AFullBoardEndsTheGameAtTheNextStep) {
    SnakeEngine engine(GameDifficulty::normal, 3);
    // A snake covering all but one cell, its head next to the apple on that cell.
    Cells body;
    // Even rows run left to right and odd rows right to left, so neighbouring entries are adjacent
    // cells; row 15 ends at (15, 0).
    for (int row = 0; row < SnakeEngine::kSize; ++row) {
        for (int i = 0; i < SnakeEngine::kSize; ++i) {
            const int col = row % 2 == 0 ? i : SnakeEngine::kSize - 1 - i;
            body.push_back({row, col});
        }
    }
    std::reverse(body.begin(), body.end());  // head at (15, 0)
    const SnakeCell apple = body.front();
    body.erase(body.begin());  // head now (15, 1); the apple on (15, 0)
    engine.setState(body, GameDirection::left, apple);
    // The head fills the last free cell, so 255 cells plus the new head make 256; with no cell
    // left for an apple, the game ends in that same step.
    EXPECT_EQ(engine.step(), SnakeStepResult::ateApple);
    EXPECT_TRUE(engine.gameOver());
    EXPECT_EQ(engine.apple(), apple);  // left where it was
    EXPECT_EQ(engine.step(), SnakeStepResult::ended);
}

// Plays a fixed route that eats whatever it meets; the apples it saw.
Cells applesOf(std::optional<std::int64_t> seed) {
    SnakeEngine engine(GameDifficulty::normal, seed);
    Cells apples{engine.apple()};
    // A lawnmower over rows 8..15 and back: long enough to meet apples.
    for (int i = 0; i < 60 && !engine.gameOver(); ++i) {
        const SnakeCell head = engine.body().front();
        if (engine.direction() == GameDirection::right && head.col == 15) {
            engine.setDirection(GameDirection::down);
        } else if (engine.direction() == GameDirection::down) {
            engine.setDirection(head.col == 15 ? GameDirection::left : GameDirection::right);
        } else if (engine.direction() == GameDirection::left && head.col == 0) {
            engine.setDirection(GameDirection::down);
        }
        // After an eat, apple() already holds the replacement, so the list is the first apple
        // followed by each new one.
        if (engine.step().ate) {
            apples.push_back(engine.apple());
        }
    }
    return apples;
}

TEST(SnakeEngineTest, TheSameSeedPlacesTheSameApples) {
    EXPECT_EQ(applesOf(20261216), applesOf(20261216));
    EXPECT_NE(applesOf(1), applesOf(2));
}

TEST(SnakeEngineTest, TheFirstAppleIsTheFreeCellAtTheDrawnIndex) {
    // Same draw as the engine's first: nextInt(253) over the free cells in row-major order.
    SeededRandom random(99);
    // 253 is the 256 cells less the 3 starting body cells.
    auto index = random.nextInt(16 * 16 - 3);
    SnakeCell expected;
    for (int i = 0; i < 256; ++i) {
        const SnakeCell cell{i / 16, i % 16};
        if (cell == SnakeCell{8, 8} || cell == SnakeCell{8, 7} || cell == SnakeCell{8, 6}) {
            continue;
        }
        // Free cells are counted in row-major order: the 134 cells before (8, 6) take indices 0 to
        // 133, so index 134 skips the body and lands on (8, 9).
        if (index-- == 0) {
            expected = cell;
            break;
        }
    }
    // Easy with seed 99 is expected to make exactly this draw first.
    EXPECT_EQ(SnakeEngine(GameDifficulty::easy, 99).apple(), expected);
}

}  // namespace
}  // namespace tolvaren
