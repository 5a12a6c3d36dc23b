// The logic grid rules: both deals against a reference deal that follows
// the draw order literally (so the draws per deal are counted too), entries,
// hints, and wins by other completions than the generated one, found by a
// brute-force search over all patterns on small boards.
#include "games/families/puzzle/logic_grid_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tolvaren {
namespace {

using Grid = LogicGridEngine::Grid;

// Defaults to a 0.45 clue ratio.
LogicGridConfig gridConfig(LogicGridMode mode, int size, double clueRatio = 0.45) {
    LogicGridConfig config;
    config.size = size;
    config.mode = mode;
    config.clueRatio = clueRatio;
    return config;
}

// A reference deal: the full solution, plus which cells are given at the start.
struct Deal {
    Grid solution;
    std::vector<std::vector<bool>> given;
};

// Swaps from the last position down, with one nextInt(k) draw for each k from size down to 2. A
// list of n entries therefore takes n − 1 draws, and a list of 0 or 1 takes none. The draw count
// and order must match the engine for the grids to agree.
void shuffleFromTheBack(std::vector<int>& list, SeededRandom& random) {
    for (int k = static_cast<int>(list.size()); k >= 2; --k) {
        const auto j = static_cast<std::size_t>(random.nextInt(k));
        std::swap(list[static_cast<std::size_t>(k - 1)], list[j]);
    }
}

// Shuffles symbols, rows and columns in that order, then permutes the cyclic square: cell (i, j)
// gets symbols[(rows[i] + cols[j]) % n]. Because rows and cols are permutations, every symbol
// appears once per row and once per column.
Deal referenceLatin(int n, double clueRatio, SeededRandom& random) {
    std::vector<int> symbols(static_cast<std::size_t>(n));
    std::iota(symbols.begin(), symbols.end(), 1);
    std::vector<int> rows(static_cast<std::size_t>(n));
    std::iota(rows.begin(), rows.end(), 0);
    std::vector<int> cols = rows;
    shuffleFromTheBack(symbols, random);
    shuffleFromTheBack(rows, random);
    shuffleFromTheBack(cols, random);
    Deal deal{
        Grid(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n))),
        std::vector<std::vector<bool>>(static_cast<std::size_t>(n), std::vector<bool>(static_cast<std::size_t>(n)))};
    for (std::size_t i = 0; i < deal.solution.size(); ++i) {
        for (std::size_t j = 0; j < deal.solution.size(); ++j) {
            deal.solution[i][j] = symbols[static_cast<std::size_t>((rows[i] + cols[j]) % n)];
        }
    }
    // One nextDouble draw per cell, in row-major order, and the cell is given when the ratio
    // exceeds it. Cell (0, 0) takes its draw too before being cleared below.
    for (std::size_t i = 0; i < deal.solution.size(); ++i) {
        for (std::size_t j = 0; j < deal.solution.size(); ++j) {
            deal.given[i][j] = clueRatio > random.nextDouble();
        }
    }
    // The first cell is never given, whatever its draw.
    deal.given[0][0] = false;
    return deal;
}

Grid referenceBinary(int n, SeededRandom& random) {
    Grid solution(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n)));
    for (auto& row : solution) {
        for (int& cell : row) {
            // One draw per cell: the cell is 1 when the draw is below 0.48.
            cell = random.nextDouble() < 0.48 ? 1 : 0;
        }
    }
    // Forcing (0, 0) to 1 after its draw guarantees the first row and column clues are at least 1.
    solution[0][0] = 1;
    return solution;
}

// Which cells the engine treats as fixed, in the same shape as Deal::given.
std::vector<std::vector<bool>> givenOf(const LogicGridEngine& engine) {
    std::vector<std::vector<bool>> given(static_cast<std::size_t>(engine.size()));
    for (int r = 0; r < engine.size(); ++r) {
        for (int c = 0; c < engine.size(); ++c) {
            given[static_cast<std::size_t>(r)].push_back(engine.isFixed(r, c));
        }
    }
    return given;
}

TEST(LogicGridEngineTest, TheLatinDealDrawsInItsOrderOncePerCell) {
    for (double ratio : {0.0, 0.45, 1.0}) {
        for (std::uint64_t seed : {1ULL, 8ULL, 31337ULL}) {
            SCOPED_TRACE(ratio);
            SeededRandom random(seed);
            LogicGridEngine engine(gridConfig(LogicGridMode::latinNumbers, 5, ratio), seed);
            for (int deal = 0; deal < 2; ++deal) {  // the restart deals on from the same generator
                // The reference shares its own generator seeded alike, so draws stay in step. The
                // second pass checks that the reset's deal continues the same stream.
                const Deal expected = referenceLatin(5, ratio, random);
                EXPECT_EQ(engine.solution(), expected.solution);
                EXPECT_EQ(givenOf(engine), expected.given);
                for (int r = 0; r < 5; ++r) {
                    for (int c = 0; c < 5; ++c) {
                        // Open cells start at 0, and given cells show their solution value.
                        EXPECT_EQ(engine.value(r, c), engine.isFixed(r, c) ? engine.solution()[r][c] : 0);
                    }
                }
                engine.reset();
            }
        }
    }
}

TEST(LogicGridEngineTest, ClueRatioOneGivesEveryCellButTheFirstAndZeroGivesNone) {
    LogicGridEngine full(gridConfig(LogicGridMode::latinNumbers, 6, 1.0), 4);
    LogicGridEngine none(gridConfig(LogicGridMode::latinNumbers, 6, 0.0), 4);
    int fullGiven = 0;
    int noneGiven = 0;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            fullGiven += full.isFixed(r, c) ? 1 : 0;
            noneGiven += none.isFixed(r, c) ? 1 : 0;
        }
    }
    EXPECT_FALSE(full.isFixed(0, 0));
    EXPECT_EQ(full.value(0, 0), 0);
    // All 36 cells except (0, 0) are given, which is 35.
    EXPECT_EQ(fullGiven, 35);
    EXPECT_EQ(noneGiven, 0);
    // The one open cell: its value completes the square.
    EXPECT_TRUE(full.setCell(0, 0, full.solution()[0][0]));
    EXPECT_TRUE(full.won());
    // One correct entry scores 20, plus the 400 win bonus.
    EXPECT_EQ(full.score(), 20 + 400);
}

TEST(LogicGridEngineTest, TheBinaryDealAndItsClues) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        SeededRandom random(seed);
        LogicGridEngine engine(gridConfig(LogicGridMode::binaryClues, 5), seed);
        const Grid expected = referenceBinary(5, random);
        EXPECT_EQ(engine.solution(), expected);
        for (int i = 0; i < 5; ++i) {
            // Each row clue is the number of ones in that row; the column clues below are built
            // the same way.
            EXPECT_EQ(engine.rowClues()[i], std::accumulate(expected[i].begin(), expected[i].end(), 0));
            int column = 0;
            for (int r = 0; r < 5; ++r) {
                column += expected[r][i];
            }
            EXPECT_EQ(engine.colClues()[i], column);
        }
        EXPECT_GE(engine.rowClues()[0], 1);
        EXPECT_GE(engine.colClues()[0], 1);
        // Binary mode gives no cells; the clues alone guide the player.
        EXPECT_EQ(givenOf(engine), std::vector<std::vector<bool>>(5, std::vector<bool>(5, false)));
    }
}

TEST(LogicGridEngineTest, EntriesScoreWhenRightRepeatsIncludedAndGivenCellsRefuse) {
    LogicGridEngine engine(gridConfig(LogicGridMode::latinNumbers, 5, 0.5), 12);
    int givenR = -1;
    int givenC = -1;
    // Starts at index 1, skipping (0, 0), which is never given.
    for (int i = 1; i < 25 && givenR < 0; ++i) {
        if (engine.isFixed(i / 5, i % 5)) {
            givenR = i / 5;
            givenC = i % 5;
        }
    }
    ASSERT_GE(givenR, 0);
    // Entries into a given cell are refused and count no move.
    EXPECT_FALSE(engine.setCell(givenR, givenC, 1));
    EXPECT_EQ(engine.moves(), 0);

    const int right = engine.solution()[0][0];
    // `right % 5 + 1` always lies in 1 to 5 and differs from `right`; for example, 5 gives 1 and 3
    // gives 4.
    const int wrong = right % 5 + 1;
    ASSERT_TRUE(engine.setCell(0, 0, wrong));
    EXPECT_EQ(engine.moves(), 1);
    // A wrong entry counts as a move but scores nothing.
    EXPECT_EQ(engine.score(), 0);
    ASSERT_TRUE(engine.setCell(0, 0, right));
    ASSERT_TRUE(engine.setCell(0, 0, right));
    EXPECT_EQ(engine.moves(), 3);
    // Each correct entry scores 20 even when it repeats the same value: 2 × 20 = 40 over 3 moves.
    EXPECT_EQ(engine.score(), 40);
    // toggleBinary is refused in Latin mode.
    EXPECT_TRUE(engine.toggleBinary(0, 0) == false);  // not this mode
}

TEST(LogicGridEngineTest, AValidSquareOtherThanTheSolutionWins) {
    LogicGridEngine engine(gridConfig(LogicGridMode::latinNumbers, 4, 0.0), 3);
    // The solution with the symbols 1 and 2 swapped is another Latin square.
    Grid other = engine.solution();
    // Swaps 1 and 2, leaving every other symbol in place.
    for (auto& row : other) {
        for (int& cell : row) {
            cell = cell == 1 ? 2 : cell == 2 ? 1 : cell;
        }
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The board must not count as won until its last cell is filled.
            EXPECT_FALSE(engine.won());
            ASSERT_TRUE(engine.setCell(r, c, other[r][c]));
        }
    }
    EXPECT_TRUE(engine.won());
    // Only the cells holding 3 or 4 matched the solution.
    EXPECT_EQ(engine.score(), 8 * 20 + 400);
    // After a win, both entries and hints are refused.
    EXPECT_FALSE(engine.setCell(0, 0, 1));
    EXPECT_FALSE(engine.applyHint());
}

TEST(LogicGridEngineTest, AnyBinaryPatternThatMeetsTheCountsWins) {
    // Brute force over every pattern of 4 × 4: those that meet the clues
    // include the solution; another one, where there is one, wins as well.
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        // Only read for its clues; fresh engines are made for each trial below.
        LogicGridEngine probe(gridConfig(LogicGridMode::binaryClues, 4), seed);
        std::vector<unsigned> matching;
        // Tries all 65,536 patterns, with row i, column k stored as bit i * 4 + k.
        for (unsigned mask = 0; mask < (1U << 16); ++mask) {
            bool ok = true;
            for (int i = 0; i < 4 && ok; ++i) {
                int row = 0;
                int col = 0;
                for (int k = 0; k < 4; ++k) {
                    row += (mask >> (i * 4 + k)) & 1U;
                    col += (mask >> (k * 4 + i)) & 1U;
                }
                // A pattern matches only if every row count and every column count equals its
                // clue.
                ok = row == probe.rowClues()[i] && col == probe.colClues()[i];
            }
            if (ok) {
                matching.push_back(mask);
            }
        }
        // The generated solution always meets its own clues, so at least one pattern matches.
        ASSERT_FALSE(matching.empty()) << seed;
        // Plays the lowest and highest matching patterns, which are the same pattern when only one
        // matches.
        for (unsigned mask : {matching.front(), matching.back()}) {
            LogicGridEngine engine(gridConfig(LogicGridMode::binaryClues, 4), seed);
            int toggles = 0;
            for (int i = 0; i < 16; ++i) {
                if ((mask >> i & 1U) != 0) {
                    ASSERT_FALSE(engine.won());
                    ASSERT_TRUE(engine.toggleBinary(i / 4, i % 4));
                    ++toggles;
                }
            }
            if (toggles == 0) {
                continue;
            }
            EXPECT_TRUE(engine.won()) << seed;
            // Each toggle scores 10 even where it differs from the generated solution, plus 400
            // for the win.
            EXPECT_EQ(engine.score(), 10 * toggles + 400);
        }
    }
}

TEST(LogicGridEngineTest, AHintFixesTheFirstDifferingCellAndTheLastOneBringsTheWin) {
    LogicGridEngine engine(gridConfig(LogicGridMode::latinNumbers, 4, 0.0), 21);
    const int right = engine.solution()[0][1];
    ASSERT_TRUE(engine.setCell(0, 0, engine.solution()[0][0]));
    // `right % 4 + 1` stays in 1 to 4 and differs from the correct value.
    ASSERT_TRUE(engine.setCell(0, 1, right % 4 + 1));  // wrong
    // Cell (0, 0) already matches, so the hint corrects the wrong (0, 1) rather than the empty (0,
    // 2).
    ASSERT_TRUE(engine.applyHint());
    EXPECT_EQ(engine.value(0, 1), right);
    EXPECT_EQ(engine.value(0, 2), 0);
    EXPECT_EQ(engine.moves(), 3);
    // The hint counts as a move but adds no score; the 20 is the earlier correct entry.
    EXPECT_EQ(engine.score(), 20);
    int hints = 1;
    while (!engine.won()) {
        ASSERT_TRUE(engine.applyHint());
        ++hints;
    }
    // Cell (0, 0) was entered by hand, so 15 hints fill the other 15 cells, and the last one
    // brings the win.
    EXPECT_EQ(hints, 15);
    EXPECT_EQ(engine.score(), 20 + 400);
    EXPECT_EQ(engine.board(), engine.solution());
    // Once won, no cell differs, so a hint is refused.
    EXPECT_FALSE(engine.applyHint());

    LogicGridEngine binary(gridConfig(LogicGridMode::binaryClues, 4), 2);
    while (!binary.won()) {
        ASSERT_TRUE(binary.applyHint());
    }
    // Hints never score, so a binary board solved only by hints earns just the 400 bonus.
    EXPECT_EQ(binary.score(), 400);
}

TEST(LogicGridEngineTest, ResetClearsTheSelection) {
    LogicGridEngine engine(gridConfig(LogicGridMode::latinNumbers, 4), 1);
    engine.setSelected(LogicGridEngine::Cell{1, 2});
    EXPECT_TRUE(engine.selected().has_value());
    engine.reset();
    // reset() clears the selection as well as dealing anew.
    EXPECT_FALSE(engine.selected().has_value());
}

}  // namespace
}  // namespace tolvaren
