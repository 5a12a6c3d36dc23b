#include "games/falling_blocks/logic/falling_blocks_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace tolvaren {
namespace {

using Engine = FallingBlocksEngine;
using Cells = std::vector<FallingCell>;

FallingPiece piece(int kind, int row, int col) {
    return FallingPiece{kind + 1, Engine::shapes()[static_cast<std::size_t>(kind)].cells, row, col};
}

constexpr int kI = 0;
constexpr int kO = 1;
constexpr int kT = 2;

Cells absoluteCells(const FallingPiece& p) {
    Cells cells;
    for (const FallingCell& c : p.cells) {
        cells.push_back({p.row + c.row, p.col + c.col});
    }
    return cells;
}

TEST(FallingBlocksEngineTest, TheSevenShapesComeFromTheDataFile) {
    const auto& shapes = Engine::shapes();
    ASSERT_EQ(shapes.size(), 7u);
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"I", 0xFF06B6D4}, {"O", 0xFFEAB308}, {"T", 0xFFA855F7}, {"S", 0xFF22C55E},
        {"Z", 0xFFEF4444}, {"J", 0xFF3B82F6}, {"L", 0xFFF97316}};
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shapes[k].name, expected[k].first);
        EXPECT_EQ(shapes[k].color, expected[k].second);
        EXPECT_EQ(Engine::colorOf(static_cast<int>(k) + 1), expected[k].second);
        EXPECT_EQ(shapes[k].cells.size(), 4u);
    }
    EXPECT_EQ(shapes[kI].cells, (Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(shapes[kT].cells, (Cells{{0, 1}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(shapes[6].cells, (Cells{{0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(Engine::colorOf(0), 0u);
    EXPECT_EQ(Engine::colorOf(8), 0u);
}

TEST(FallingBlocksEngineTest, TheFirstPieceEntersAtRowZeroColumnThree) {
    for (std::int64_t seed = 1; seed <= 7; ++seed) {
        Engine engine(GameDifficulty::normal, seed);
        ASSERT_TRUE(engine.current().has_value());
        const FallingPiece& p = *engine.current();
        EXPECT_EQ(p.row, 0);
        EXPECT_EQ(p.col, 3);
        EXPECT_EQ(p.cells, Engine::shapes()[static_cast<std::size_t>(p.id - 1)].cells);
        if (p.id == kI + 1) {
            EXPECT_EQ(absoluteCells(p), (Cells{{0, 3}, {0, 4}, {0, 5}, {0, 6}}));
        }
        EXPECT_EQ(engine.score(), 0);
        EXPECT_EQ(engine.lines(), 0);
    }
}

TEST(FallingBlocksEngineTest, ASpawnThatDoesNotFitEndsTheGameAndKeepsTheWell) {
    Engine engine(GameDifficulty::normal, 5);
    Engine::Grid grid{};
    for (int col = 3; col <= 6; ++col) {
        grid[0][static_cast<std::size_t>(col)] = 3;
        grid[1][static_cast<std::size_t>(col)] = 3;
    }
    engine.setGrid(grid);
    engine.setCurrent(piece(kO, 10, 0));
    EXPECT_EQ(engine.hardDrop(), 0);
    EXPECT_TRUE(engine.gameOver());
    EXPECT_FALSE(engine.current().has_value());
    EXPECT_EQ(engine.cell(0, 3), 3);
    EXPECT_EQ(engine.cell(19, 0), kO + 1);
    // Nothing acts any more.
    EXPECT_FALSE(engine.moveHorizontal(1));
    EXPECT_FALSE(engine.rotate());
    EXPECT_EQ(engine.stepDown(), 0);
    EXPECT_EQ(engine.hardDrop(), 0);
}

TEST(FallingBlocksEngineTest, TurnsTryTheKicksInOrder) {
    // A flat I at (5, 3) turns into a column at rows 5..8; squares on row 7
    // block the columns listed.
    struct Case {
        const char* name;
        std::vector<int> blocked;
        std::optional<int> column;  // none: refused
    };
    const std::vector<Case> cases = {
        {"in place", {}, 3},
        {"one left before one right", {3}, 2},
        {"then one right", {3, 2}, 4},
        {"then two left", {3, 2, 4}, 1},
        {"then two right", {3, 2, 4, 1}, 5},
        {"no kick fits", {3, 2, 4, 1, 5}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(GameDifficulty::normal, 1);
        Engine::Grid grid{};
        for (int col : c.blocked) {
            grid[7][static_cast<std::size_t>(col)] = 1;
        }
        engine.setGrid(grid);
        engine.setCurrent(piece(kI, 5, 3));
        EXPECT_EQ(engine.rotate(), c.column.has_value());
        const FallingPiece& p = *engine.current();
        if (c.column) {
            EXPECT_EQ(p.col, *c.column);
            EXPECT_EQ(p.cells, (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
        } else {
            EXPECT_EQ(p.col, 3);
            EXPECT_EQ(p.cells, Engine::shapes()[kI].cells);
        }
        EXPECT_EQ(p.row, 5);
    }
}

TEST(FallingBlocksEngineTest, TurnsAreClockwiseAndTheOPieceNeverTurns) {
    Engine engine(GameDifficulty::normal, 1);
    engine.setGrid({});
    engine.setCurrent(piece(kT, 5, 4));
    ASSERT_TRUE(engine.rotate());
    // (r, c) -> (c, 1 - r): the T's nose points right.
    EXPECT_EQ(engine.current()->cells, (Cells{{1, 1}, {0, 0}, {1, 0}, {2, 0}}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine.rotate());
    }
    std::vector<FallingCell> back = engine.current()->cells;
    std::sort(back.begin(), back.end(), [](auto a, auto b) { return a.row * 4 + a.col < b.row * 4 + b.col; });
    EXPECT_EQ(back, Engine::shapes()[kT].cells);

    engine.setCurrent(piece(kO, 10, 4));
    EXPECT_FALSE(engine.rotate());
    EXPECT_EQ(engine.current()->cells, Engine::shapes()[kO].cells);
    EXPECT_EQ(engine.current()->col, 4);
}

TEST(FallingBlocksEngineTest, MovesThatDoNotFitAreRefused) {
    Engine engine(GameDifficulty::normal, 1);
    engine.setGrid({});
    engine.setCurrent(piece(kI, 0, 0));
    EXPECT_FALSE(engine.moveHorizontal(-1));
    EXPECT_TRUE(engine.moveHorizontal(6));
    EXPECT_FALSE(engine.moveHorizontal(1));
    EXPECT_EQ(engine.current()->col, 6);
    Engine::Grid grid{};
    grid[0][5] = 4;
    engine.setGrid(grid);
    engine.setCurrent(piece(kO, 0, 3));
    EXPECT_FALSE(engine.moveHorizontal(1));
    EXPECT_TRUE(engine.moveHorizontal(-1));
}

TEST(FallingBlocksEngineTest, FullRowsClearBottomUpAndScoreByCount) {
    // A vertical I dropped into column 0 beside rows filled in columns 1..9.
    struct Case {
        const char* name;
        std::vector<int> fullRows;  // rows 16..19 full apart from column 0
        int lines;
        int points;
    };
    const std::vector<Case> cases = {
        {"one", {19}, 1, 100},
        {"two separated", {19, 17}, 2, 300},
        {"three", {19, 18, 16}, 3, 500},
        {"four", {16, 17, 18, 19}, 4, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(GameDifficulty::normal, 1);
        Engine::Grid grid{};
        for (int row = 16; row < 20; ++row) {
            const bool full = std::find(c.fullRows.begin(), c.fullRows.end(), row) != c.fullRows.end();
            for (int col = 1; col < 10; ++col) {
                // A row not to clear keeps a hole in column 9 and is marked by its row number.
                grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = full || col < 9 ? row % 7 + 1 : 0;
            }
        }
        engine.setGrid(grid);
        FallingPiece column{kI + 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 16, 0};
        engine.setCurrent(column);
        EXPECT_EQ(engine.stepDown(), c.lines);  // it rests: locks
        EXPECT_EQ(engine.lines(), c.lines);
        EXPECT_EQ(engine.score(), c.points);
        // The rows left keep their order at the bottom, each with its marker and the I square.
        std::vector<int> kept;
        for (int row = 16; row < 20; ++row) {
            if (std::find(c.fullRows.begin(), c.fullRows.end(), row) == c.fullRows.end()) {
                kept.push_back(row);
            }
        }
        int bottom = 20 - static_cast<int>(kept.size());
        for (int row : kept) {
            EXPECT_EQ(engine.cell(bottom, 0), kI + 1);
            EXPECT_EQ(engine.cell(bottom, 1), row % 7 + 1);
            EXPECT_EQ(engine.cell(bottom, 9), 0);
            ++bottom;
        }
        for (int row = 0; row < 20 - static_cast<int>(kept.size()); ++row) {
            for (int col = 0; col < 10; ++col) {
                ASSERT_EQ(engine.cell(row, col), 0) << row << "," << col;
            }
        }
    }
}

TEST(FallingBlocksEngineTest, AHardDropScoresTwoARowAndASoftStepNothing) {
    Engine engine(GameDifficulty::normal, 1);
    engine.setGrid({});
    engine.setCurrent(piece(kO, 8, 4));
    EXPECT_EQ(engine.hardDrop(), 0);
    EXPECT_EQ(engine.score(), 20);  // rows 8 -> 18
    EXPECT_EQ(engine.cell(18, 4), kO + 1);
    EXPECT_EQ(engine.cell(19, 5), kO + 1);
    const int row = engine.current()->row;
    EXPECT_EQ(engine.stepDown(), 0);
    EXPECT_EQ(engine.current()->row, row + 1);
    EXPECT_EQ(engine.score(), 20);
}

std::vector<int> pieceIds(std::int64_t seed, int count) {
    Engine engine(GameDifficulty::normal, seed);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(engine.current()->id);
        engine.setGrid({});
        engine.hardDrop();
    }
    return ids;
}

TEST(FallingBlocksEngineTest, EverySevenPiecesHoldEachKindOnce) {
    for (std::int64_t seed : {1, 2, 20261216}) {
        SCOPED_TRACE(seed);
        const std::vector<int> ids = pieceIds(seed, 70);
        for (std::size_t start = 0; start < ids.size(); start += 7) {
            const std::set<int> bag(ids.begin() + static_cast<std::ptrdiff_t>(start),
                                    ids.begin() + static_cast<std::ptrdiff_t>(start + 7));
            EXPECT_EQ(bag, (std::set<int>{1, 2, 3, 4, 5, 6, 7})) << "from piece " << start + 1;
        }
    }
    EXPECT_EQ(pieceIds(42, 30), pieceIds(42, 30));
    EXPECT_NE(pieceIds(1, 30), pieceIds(2, 30));
}

TEST(FallingBlocksEngineTest, TheIntervalShortensEveryFiveLinesDownTo110) {
    struct Case {
        GameDifficulty difficulty;
        int lines;
        int ms;
    };
    const std::vector<Case> cases = {
        {GameDifficulty::easy, 0, 620},    {GameDifficulty::normal, 0, 480},  {GameDifficulty::hard, 0, 340},
        {GameDifficulty::expert, 0, 230},  {GameDifficulty::normal, 4, 480},  {GameDifficulty::normal, 5, 452},
        {GameDifficulty::normal, 23, 368}, {GameDifficulty::expert, 20, 118}, {GameDifficulty::expert, 25, 110},
        {GameDifficulty::hard, 50, 110},   {GameDifficulty::easy, 85, 144},   {GameDifficulty::easy, 1000, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Engine engine(c.difficulty, 1);
        engine.setLines(c.lines);
        EXPECT_EQ(engine.tickDuration().count(), c.ms);
    }
}

}  // namespace
}  // namespace tolvaren
