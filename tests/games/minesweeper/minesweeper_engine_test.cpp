/*
 * Tests the minesweeper engine through its public calls: the size and mine count per difficulty,
 * mines laid on the first reveal away from the first cell, flags, chording on an open number,
 * loss, win and the score. Helpers list a cell's clipped neighbours, count its true mines and open
 * every safe cell in row order, so a test can play a field to the end without a solver. Mines
 * exist only after the first reveal; until then every cell equals a default MineCell. Several
 * tests place flags before that point, others after it.
 */
#include "games/minesweeper/logic/minesweeper_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Cell = std::pair<int, int>;

constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

// Returns the neighbours clipped to the square field: 3 for a corner, 5 on an edge and 8 inside.
std::vector<Cell> neighboursOf(const MinesweeperEngine& engine, int row, int col) {
    std::vector<Cell> cells;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr;
            const int c = col + dc;
            if ((dr != 0 || dc != 0) && r >= 0 && c >= 0 && r < engine.size() && c < engine.size()) {
                cells.emplace_back(r, c);
            }
        }
    }
    return cells;
}

// Counts the mines around a cell from hasMine, independently of the engine's stored adjacentMines.
int trueCount(const MinesweeperEngine& engine, int row, int col) {
    int count = 0;
    for (const auto& [r, c] : neighboursOf(engine, row, col)) {
        count += engine.cellAt(r, c).hasMine ? 1 : 0;
    }
    return count;
}

int countCells(const MinesweeperEngine& engine, const std::function<bool(const MineCell&)>& test) {
    int count = 0;
    for (int r = 0; r < engine.size(); ++r) {
        for (int c = 0; c < engine.size(); ++c) {
            count += test(engine.cellAt(r, c)) ? 1 : 0;
        }
    }
    return count;
}

// Opens every safe hidden cell in row-major order, stopping when the game ends.
void clearField(MinesweeperEngine& engine) {
    for (int r = 0; r < engine.size() && !engine.isOver(); ++r) {
        for (int c = 0; c < engine.size() && !engine.isOver(); ++c) {
            const MineCell& cell = engine.cellAt(r, c);
            if (!cell.hasMine && !cell.revealed && !cell.flagged) {
                engine.reveal(r, c);
            }
        }
    }
}

TEST(MineCellTest, CopyWithChangesOnlyTheGivenFields) {
    // copyWith takes a set of optional fields: only the fields given change, and an empty set
    // returns the cell unchanged.
    const MineCell cell{.hasMine = false, .revealed = false, .flagged = true, .adjacentMines = 3};
    EXPECT_EQ(cell.copyWith({}), cell);
    EXPECT_EQ(cell.copyWith({.revealed = true}), (MineCell{false, true, true, 3}));
    EXPECT_EQ(cell.copyWith({.hasMine = true, .flagged = false, .adjacentMines = 0}), (MineCell{true, false, false, 0}));
}

TEST(MinesweeperEngineTest, DifficultyRows) {
    struct Row {
        GameDifficulty difficulty;
        int size;
        int mines;
        int safe;
        std::int64_t winScore;
    };
    // In each row, safe is size squared minus mines, e.g. 64 - 10 = 54. The win scores equal 10
    // per safe cell plus 25 per mine: 540 + 250 = 790, 840 + 400 = 1240, 1180 + 650 = 1830 and
    // 1560 + 1000 = 2560.
    const Row rows[] = {{GameDifficulty::easy, 8, 10, 54, 790},
                        {GameDifficulty::normal, 10, 16, 84, 1240},
                        {GameDifficulty::hard, 12, 26, 118, 1830},
                        {GameDifficulty::expert, 14, 40, 156, 2560}};
    for (const Row& row : rows) {
        MinesweeperEngine engine(row.difficulty, 7);
        EXPECT_EQ(engine.size(), row.size);
        EXPECT_EQ(engine.mineCount(), row.mines);
        EXPECT_EQ(engine.safeCellCount(), row.safe);
        EXPECT_EQ(engine.minesRemaining(), row.mines);
        EXPECT_FALSE(engine.minesPlaced());
        // Before the first reveal no mines are laid and every cell is a default MineCell.
        EXPECT_EQ(countCells(engine, [](const MineCell& c) { return c == MineCell{}; }), row.size * row.size);
        engine.reveal(row.size / 2, row.size / 2);
        clearField(engine);
        EXPECT_TRUE(engine.won());
        EXPECT_EQ(minesweeperScore(engine), row.winScore);
    }
}

// The first reveal, wherever it is, lays exactly mineCount mines outside the
// clipped 3 x 3 block around it, opens the first cell as a 0 and floods; every
// count is the true number of neighbouring mines.
TEST(MinesweeperEngineTest, FirstRevealIsAlwaysSafe) {
    for (const GameDifficulty difficulty : kDifficulties) {
        const int n = MinesweeperConfig::forDifficulty(difficulty).size;
        const int last = n - 1;
        const int mid = n / 2;
        // The four corners, the four edge midpoints and the centre: the cases where the 3 x 3
        // block is clipped differently.
        const Cell firsts[] = {{0, 0}, {0, last}, {last, 0}, {last, last}, {0, mid},
                               {mid, 0}, {last, mid}, {mid, last}, {mid, mid}};
        // Each of 1000 seeds is tried with all nine first cells, on a new engine each time.
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            for (const auto& [row, col] : firsts) {
                MinesweeperEngine engine(difficulty, seed);
                ASSERT_TRUE(engine.reveal(row, col));
                ASSERT_FALSE(engine.lost());
                ASSERT_EQ(countCells(engine, [](const MineCell& c) { return c.hasMine; }), engine.mineCount());
                for (const auto& [r, c] : neighboursOf(engine, row, col)) {
                    ASSERT_FALSE(engine.cellAt(r, c).hasMine);
                }
                ASSERT_TRUE(engine.cellAt(row, col).revealed);
                ASSERT_EQ(engine.cellAt(row, col).adjacentMines, 0);
                // The 0 floods at least its own block.
                ASSERT_GE(engine.revealedCount(), static_cast<int>(neighboursOf(engine, row, col).size()) + 1);
                // Every safe cell must store its true neighbour count, and a mine stores 0.
                for (int r = 0; r < n; ++r) {
                    for (int c = 0; c < n; ++c) {
                        const MineCell& cell = engine.cellAt(r, c);
                        ASSERT_EQ(cell.adjacentMines, cell.hasMine ? 0 : trueCount(engine, r, c))
                            << "seed " << seed << " cell " << r << "," << c;
                    }
                }
            }
        }
    }
}

TEST(MinesweeperEngineTest, OneSeedAndOneFirstCellLayTheSameField) {
    for (const GameDifficulty difficulty : kDifficulties) {
        // The same seed and the same first cell must give identical fields cell by cell; the next
        // seed must place at least one mine differently.
        MinesweeperEngine a(difficulty, 20261216);
        MinesweeperEngine b(difficulty, 20261216);
        MinesweeperEngine other(difficulty, 20261217);
        a.reveal(3, 4);
        b.reveal(3, 4);
        other.reveal(3, 4);
        bool differs = false;
        for (int r = 0; r < a.size(); ++r) {
            for (int c = 0; c < a.size(); ++c) {
                EXPECT_EQ(a.cellAt(r, c), b.cellAt(r, c));
                differs = differs || a.cellAt(r, c).hasMine != other.cellAt(r, c).hasMine;
            }
        }
        EXPECT_TRUE(differs);
    }
}

TEST(MinesweeperEngineTest, FlagsStopTheFloodAndRefuseReveals) {
    MinesweeperEngine engine(GameDifficulty::easy, 5);
    // Before the first reveal a flag may be set, and refuses a reveal.
    engine.toggleFlag(0, 1);
    // A flagged cell refuses a reveal, and the refused reveal does not lay the mines.
    EXPECT_FALSE(engine.reveal(0, 1));
    EXPECT_FALSE(engine.minesPlaced());
    EXPECT_EQ(engine.flagsPlaced(), 1);

    ASSERT_TRUE(engine.reveal(0, 0));
    // (0, 1) is in the mine-free block of the 0 at (0, 0), yet the flood left it.
    EXPECT_TRUE(engine.cellAt(0, 1).flagged);
    EXPECT_FALSE(engine.cellAt(0, 1).revealed);
    EXPECT_TRUE(engine.cellAt(1, 0).revealed);
    EXPECT_TRUE(engine.cellAt(1, 1).revealed);
    // revealedCount must agree with a direct count of open cells after the flood.
    EXPECT_EQ(engine.revealedCount(),
              countCells(engine, [](const MineCell& c) { return c.revealed; }));
    // Still flagged, (0, 1) refuses a reveal after the mines are laid too.
    EXPECT_FALSE(engine.reveal(0, 1));

    // Unflagged, it opens; a flag on an open cell is ignored.
    engine.toggleFlag(0, 1);
    EXPECT_EQ(engine.flagsPlaced(), 0);
    EXPECT_TRUE(engine.reveal(0, 1));
    engine.toggleFlag(0, 1);
    EXPECT_FALSE(engine.cellAt(0, 1).flagged);
    EXPECT_EQ(engine.flagsPlaced(), 0);
    // A reveal of an open 0 changes nothing.
    EXPECT_FALSE(engine.reveal(0, 0));
}

TEST(MinesweeperEngineTest, AFlagOnALaterMineStaysWhenTheMinesAreLaid) {
    for (std::int64_t seed = 1; seed <= 50; ++seed) {
        MinesweeperEngine engine(GameDifficulty::expert, seed);
        // The whole bottom row of the expert field is flagged before the first reveal in the
        // opposite corner. Laying the mines keeps all 14 flags, and minesRemaining counts flags
        // whether or not they sit on mines: 40 - 14 = 26.
        for (int c = 0; c < engine.size(); ++c) {
            engine.toggleFlag(engine.size() - 1, c);
        }
        engine.reveal(0, 0);
        for (int c = 0; c < engine.size(); ++c) {
            EXPECT_TRUE(engine.cellAt(engine.size() - 1, c).flagged);
        }
        EXPECT_EQ(engine.minesRemaining(), engine.mineCount() - engine.size());
    }
}

TEST(MinesweeperEngineTest, MoreFlagsThanMinesMakeTheCounterNegative) {
    MinesweeperEngine engine(GameDifficulty::easy, 3);
    // i / 8 and i % 8 cover all of row 0 and the first four cells of row 1. The counter gives 10 -
    // 12 = -2 and is not clamped at zero.
    for (int i = 0; i < 12; ++i) {
        engine.toggleFlag(i / 8, i % 8);
    }
    EXPECT_EQ(engine.flagsPlaced(), 12);
    EXPECT_EQ(engine.minesRemaining(), -2);
}

// An open 2 with both its mines hidden and at least one hidden safe
// neighbour, found by trying seeds.
struct ChordSetup {
    MinesweeperEngine engine;
    Cell two;
    std::vector<Cell> mines;
    std::vector<Cell> safe;  // hidden safe neighbours
};

// Tries seeds from 1 upward with no limit and returns the first open 2 that has at least one
// hidden safe neighbour, with the engine copied into the result.
ChordSetup findTwo() {
    for (std::int64_t seed = 1;; ++seed) {
        MinesweeperEngine engine(GameDifficulty::normal, seed);
        // (5, 5) is an interior cell of the 10 x 10 normal field. After this first reveal no mine
        // is open, so both of the 2's mines are hidden.
        engine.reveal(5, 5);
        for (int r = 0; r < engine.size(); ++r) {
            for (int c = 0; c < engine.size(); ++c) {
                const MineCell& cell = engine.cellAt(r, c);
                if (!cell.revealed || cell.adjacentMines != 2) {
                    continue;
                }
                std::vector<Cell> mines;
                std::vector<Cell> safe;
                for (const Cell& n : neighboursOf(engine, r, c)) {
                    const MineCell& neighbour = engine.cellAt(n.first, n.second);
                    if (neighbour.hasMine) {
                        mines.push_back(n);
                    } else if (!neighbour.revealed) {
                        safe.push_back(n);
                    }
                }
                if (!safe.empty()) {
                    return {engine, {r, c}, mines, safe};
                }
            }
        }
    }
}

TEST(MinesweeperEngineTest, ChordingOpensOnlyAroundASatisfiedNumber) {
    struct Case {
        const char* name;
        int rightFlags;  // flags on the two's mines
        bool wrongFlag;  // a flag on a safe neighbour
        bool changes;
        bool loses;
    };
    // A reveal on an open number chords only when the flags around it equal the number. With 0 or
    // 1 flag nothing happens, and two right flags open the safe neighbours. One right and one
    // wrong flag open the unflagged mine and lose. Three flags exceed 2 and do nothing.
    const Case cases[] = {
        {"no flag", 0, false, false, false},
        {"one flag of two", 1, false, false, false},
        {"two right flags", 2, false, true, false},
        {"one right flag and one wrong flag", 1, true, true, true},
        {"three flags", 2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // findTwo always starts from seed 1, so every case gets the same field and the same 2.
        ChordSetup setup = findTwo();
        MinesweeperEngine& engine = setup.engine;
        for (int i = 0; i < c.rightFlags; ++i) {
            engine.toggleFlag(setup.mines[static_cast<std::size_t>(i)].first,
                              setup.mines[static_cast<std::size_t>(i)].second);
        }
        if (c.wrongFlag) {
            engine.toggleFlag(setup.safe.front().first, setup.safe.front().second);
        }
        const int before = engine.revealedCount();
        EXPECT_EQ(engine.reveal(setup.two.first, setup.two.second), c.changes);
        EXPECT_EQ(engine.lost(), c.loses);
        if (!c.changes) {
            EXPECT_EQ(engine.revealedCount(), before);
        } else if (!c.loses) {
            for (const Cell& safe : setup.safe) {
                EXPECT_TRUE(engine.cellAt(safe.first, safe.second).revealed);
            }
            EXPECT_GT(engine.revealedCount(), before);
        } else {
            // Every mine is open, the flagged ones keep their flag, the wrong flag stays hidden.
            EXPECT_EQ(countCells(engine, [](const MineCell& m) { return m.hasMine && !m.revealed; }), 0);
            EXPECT_TRUE(engine.cellAt(setup.mines[0].first, setup.mines[0].second).flagged);
            EXPECT_FALSE(engine.cellAt(setup.safe.front().first, setup.safe.front().second).revealed);
            // Both flags still count after the loss, so the counter reads mineCount - 2.
            EXPECT_EQ(engine.minesRemaining(), engine.mineCount() - 2);
        }
    }
}

TEST(MinesweeperEngineTest, AMineLosesOpensEveryMineAndEndsTheGame) {
    MinesweeperEngine engine(GameDifficulty::easy, 11);
    engine.reveal(4, 4);
    // The first mine in row order is kept to step on, and the next two mines are flagged.
    std::optional<Cell> mine;
    std::vector<Cell> flaggedMines;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (engine.cellAt(r, c).hasMine) {
                if (!mine) {
                    mine = Cell{r, c};
                } else if (flaggedMines.size() < 2) {
                    flaggedMines.emplace_back(r, c);
                    engine.toggleFlag(r, c);
                }
            }
        }
    }
    ASSERT_TRUE(mine);
    const int opened = engine.revealedCount();
    // Stepping on the mine returns true and ends the game. revealedCount stays as before, so open
    // mines are not counted as opened cells, and the score is 10 per opened safe cell.
    EXPECT_TRUE(engine.reveal(mine->first, mine->second));
    EXPECT_TRUE(engine.lost());
    EXPECT_FALSE(engine.won());
    EXPECT_EQ(engine.revealedCount(), opened);
    EXPECT_EQ(minesweeperScore(engine), 10 * opened);
    EXPECT_EQ(countCells(engine, [](const MineCell& m) { return m.hasMine && m.revealed; }), 10);
    for (const auto& [r, c] : flaggedMines) {
        EXPECT_TRUE(engine.cellAt(r, c).flagged);
    }
    // 10 mines minus the 2 flags.
    EXPECT_EQ(engine.minesRemaining(), 8);
    // The end refuses every reveal and flag.
    EXPECT_FALSE(engine.reveal(0, 0));
    // (0, 0) may be open or hidden, so the whole cell is compared before and after the flag
    // toggle.
    const MineCell before = engine.cellAt(0, 0);
    engine.toggleFlag(0, 0);
    EXPECT_EQ(engine.cellAt(0, 0), before);
}

TEST(MinesweeperEngineTest, The54thSafeCellWinsAnEasyFieldWith790) {
    for (std::int64_t seed = 1; seed <= 20; ++seed) {
        MinesweeperEngine engine(GameDifficulty::easy, seed);
        // Starts at the top-right corner, then opens each remaining safe cell in row order. A 0
        // may flood many cells at once, so each step checks that the win appears exactly when
        // revealedCount reaches 54, and that the reveal made at 53 wins.
        engine.reveal(0, 7);
        for (int r = 0; r < 8 && !engine.isOver(); ++r) {
            for (int c = 0; c < 8 && !engine.isOver(); ++c) {
                if (engine.cellAt(r, c).hasMine || engine.cellAt(r, c).revealed) {
                    continue;
                }
                const bool last = engine.revealedCount() == 53;
                EXPECT_TRUE(engine.reveal(r, c));
                EXPECT_EQ(engine.won(), engine.revealedCount() == 54);
                if (last) {
                    EXPECT_TRUE(engine.won());
                }
            }
        }
        ASSERT_TRUE(engine.won());
        EXPECT_EQ(engine.revealedCount(), 54);
        EXPECT_EQ(minesweeperScore(engine), 790);
        // After the win every reveal is refused.
        EXPECT_FALSE(engine.reveal(0, 0));
    }
}

TEST(MinesweeperEngineTest, CellsOutsideTheFieldAreRefused) {
    MinesweeperEngine engine(GameDifficulty::easy, 1);
    EXPECT_FALSE(engine.reveal(-1, 0));
    EXPECT_FALSE(engine.reveal(0, 8));
    // (8, 8) lies one past the last row and column of the 8 x 8 field, so the flag is not counted.
    engine.toggleFlag(8, 8);
    EXPECT_EQ(engine.flagsPlaced(), 0);
    EXPECT_FALSE(engine.minesPlaced());
    // Reading a cell outside the field returns a default MineCell.
    EXPECT_EQ(engine.cellAt(9, 9), MineCell{});
}

}  // namespace
}  // namespace tolvaren
