// The lights toggle rules: the plus-shaped flip, the scramble (checked
// solvable by a brute-force search over press sets), n queens, and a
// knight's tour found by a backtracking search.
#include "games/families/puzzle/lights_toggle_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace tolvaren {
namespace {

using Grid = std::vector<std::vector<bool>>;
using Square = std::pair<int, int>;

// Defaults to a 5 × 5 board with 6 scramble presses.
LightsToggleConfig toggleConfig(ToggleBoardMode mode, int size = 5, int scramble = 6) {
    LightsToggleConfig config;
    config.size = size;
    config.mode = mode;
    config.scrambleMoves = scramble;
    return config;
}

// Counts lit squares through isOn over every row and column of the engine's size.
int litCount(const LightsToggleEngine& engine) {
    int lit = 0;
    for (int r = 0; r < engine.size(); ++r) {
        for (int c = 0; c < engine.size(); ++c) {
            lit += engine.isOn(r, c) ? 1 : 0;
        }
    }
    return lit;
}

Grid emptyGrid(int n) {
    return Grid(static_cast<std::size_t>(n), std::vector<bool>(static_cast<std::size_t>(n), false));
}

// The presses (a set of squares) that switch every light off, by trying
// every subset (lights and presses as bit masks); none when the board cannot
// be solved.
std::optional<std::vector<Square>> solveByBruteForce(const Grid& grid) {
    const int n = static_cast<int>(grid.size());
    const int cells = n * n;
    // plus[i] is the mask of squares that pressing square i flips: itself and its in-bounds
    // orthogonal neighbours. On a 3 × 3 board, corner 0 gets bits 0, 1 and 3, which is 11.
    std::vector<unsigned> plus(static_cast<std::size_t>(cells), 0);
    unsigned lights = 0;
    for (int i = 0; i < cells; ++i) {
        const int r = i / n;
        const int c = i % n;
        if (grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
            // Square (r, c) is bit r * n + c, so `1U << i` limits this search to boards of fewer
            // than 32 squares.
            lights |= 1U << i;
        }
        for (const auto& [dr, dc] : {Square{0, 0}, Square{-1, 0}, Square{1, 0}, Square{0, -1}, Square{0, 1}}) {
            if (r + dr >= 0 && r + dr < n && c + dc >= 0 && c + dc < n) {
                plus[static_cast<std::size_t>(i)] |= 1U << ((r + dr) * n + c + dc);
            }
        }
    }
    // Tries every press set in increasing mask order. Pressing a square twice cancels and XOR does
    // not depend on order, so each square is pressed at most once; a 4 × 4 board has 65,536 sets.
    // The first hit is the lowest mask, not necessarily the fewest presses.
    for (unsigned mask = 0; mask < (1U << cells); ++mask) {
        unsigned board = lights;
        for (int i = 0; i < cells; ++i) {
            if ((mask >> i & 1U) != 0) {
                board ^= plus[static_cast<std::size_t>(i)];
            }
        }
        if (board == 0) {
            std::vector<Square> presses;
            for (int i = 0; i < cells; ++i) {
                if ((mask >> i & 1U) != 0) {
                    presses.emplace_back(i / n, i % n);
                }
            }
            return presses;
        }
    }
    // No press set clears the lights, so the board cannot be solved.
    return std::nullopt;
}

TEST(LightsToggleEngineTest, APressFlipsAPlusClippedByTheEdges) {
    struct Case {
        const char* name;
        Square square;
        int flipped;
    };
    // Edge clipping shrinks the plus: a corner flips 3 squares, an edge 4, an inner square 5.
    for (const Case& c : std::vector<Case>{{"corner", {0, 0}, 3},
                                           {"far corner", {4, 4}, 3},
                                           {"edge", {0, 2}, 4},
                                           {"side edge", {3, 4}, 4},
                                           {"inner", {2, 2}, 5},
                                           {"inner", {1, 3}, 5}}) {
        SCOPED_TRACE(c.name);
        // The seed does not matter here, because setGrid replaces the dealt board with an empty
        // one.
        LightsToggleEngine engine(toggleConfig(ToggleBoardMode::lightsOut), 1);
        engine.setGrid(emptyGrid(5));
        ASSERT_TRUE(engine.tap(c.square.first, c.square.second));
        EXPECT_EQ(litCount(engine), c.flipped);
        EXPECT_EQ(engine.moves(), 1);
        // One press scores 10, and with some lights on the board is not won.
        EXPECT_EQ(engine.score(), 10);
        EXPECT_FALSE(engine.won());
    }
}

TEST(LightsToggleEngineTest, AScrambledBoardIsNeverAllOffAndAlwaysSolvable) {
    // No presses at all: only the centre plus is lit.
    LightsToggleEngine unscrambled(toggleConfig(ToggleBoardMode::lightsOut, 5, 0), 1);
    // The five lit squares are the centre plus of the 5 × 5 board at (2, 2).
    EXPECT_EQ(litCount(unscrambled), 5);
    EXPECT_TRUE(unscrambled.isOn(2, 2) && unscrambled.isOn(1, 2) && unscrambled.isOn(2, 3));
    // Two presses often cancel on a 3 × 3 board; every deal is solvable.
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        // Even seeds give 3 × 3 boards and odd seeds 4 × 4. Seeds divisible by 3 scramble with 2
        // presses and the others with 5; for example, seed 6 gives a 3 × 3 board with 2 presses.
        const int size = seed % 2 == 0 ? 3 : 4;
        LightsToggleEngine engine(toggleConfig(ToggleBoardMode::lightsOut, size, seed % 3 == 0 ? 2 : 5), seed);
        // A deal is never all off, even where the scramble presses cancel.
        ASSERT_GT(litCount(engine), 0) << seed;
        EXPECT_EQ(engine.moves(), 0);
        EXPECT_EQ(engine.score(), 0);
        EXPECT_TRUE(solveByBruteForce(engine.grid()).has_value()) << seed;
    }
}

TEST(LightsToggleEngineTest, SolvingLightsOutScoresTenAPressAndTheBonus) {
    LightsToggleEngine engine(toggleConfig(ToggleBoardMode::lightsOut, 4, 5), 11);
    const auto presses = solveByBruteForce(engine.grid());
    ASSERT_TRUE(presses.has_value());
    for (const auto& [r, c] : *presses) {
        ASSERT_TRUE(engine.tap(r, c));
    }
    EXPECT_TRUE(engine.won());
    // Ten per press plus a 400 win bonus; for example, 3 presses total 430.
    EXPECT_EQ(engine.score(), 10 * static_cast<int>(presses->size()) + 400);
    // Once won, taps are refused and do not add to moves.
    EXPECT_FALSE(engine.tap(0, 0));
    EXPECT_EQ(engine.moves(), static_cast<int>(presses->size()));
}

TEST(LightsToggleEngineTest, OnlyLightsOutDependsOnTheSeed) {
    // Equal seeds give equal lights-out deals.
    EXPECT_EQ(LightsToggleEngine(toggleConfig(ToggleBoardMode::lightsOut), 5).grid(),
              LightsToggleEngine(toggleConfig(ToggleBoardMode::lightsOut), 5).grid());
    // Queens and knight's tour boards ignore both the seed and the scramble count: seeds 1 and 999
    // give the same grid and knight square.
    for (ToggleBoardMode mode : {ToggleBoardMode::nQueens, ToggleBoardMode::knightsTour}) {
        LightsToggleEngine a(toggleConfig(mode, 5, 6), 1);
        LightsToggleEngine b(toggleConfig(mode, 5, 6), 999);
        EXPECT_EQ(a.grid(), b.grid());
        EXPECT_EQ(a.knight(), b.knight());
    }
    // A queens board starts with no queens placed.
    EXPECT_EQ(litCount(LightsToggleEngine(toggleConfig(ToggleBoardMode::nQueens), 3)), 0);
}

TEST(LightsToggleEngineTest, QueensWinOnlyWhenNoTwoAttack) {
    struct Case {
        const char* name;
        std::vector<Square> queens;
        bool wins;
    };
    // On 5 × 5: five queens with no two attacking win, and a shared diagonal ((2, 4) and (3, 3))
    // or column (column 1) does not. Four safe queens do not win either, since there are fewer
    // than five.
    for (const Case& c : std::vector<Case>{{"non-attacking", {{0, 0}, {1, 2}, {2, 4}, {3, 1}, {4, 3}}, true},
                                           {"two on a diagonal", {{0, 0}, {1, 2}, {2, 4}, {3, 3}, {4, 1}}, false},
                                           {"two in a column", {{0, 0}, {1, 2}, {2, 4}, {3, 1}, {4, 1}}, false},
                                           {"four", {{0, 0}, {1, 2}, {2, 4}, {3, 1}}, false}}) {
        SCOPED_TRACE(c.name);
        LightsToggleEngine engine(toggleConfig(ToggleBoardMode::nQueens, 5, 0), 1);
        for (const auto& [r, col] : c.queens) {
            EXPECT_FALSE(engine.won());
            ASSERT_TRUE(engine.tap(r, col));
        }
        EXPECT_EQ(engine.won(), c.wins);
        const int taps = static_cast<int>(c.queens.size());
        // 15 per tap and 500 for the win; for example, the winning case totals 75 + 500 = 575.
        EXPECT_EQ(engine.score(), 15 * taps + (c.wins ? 500 : 0));
        // Every case has a queen on (0, 0), so without a win this tap lifts it and returns true.
        EXPECT_EQ(engine.tap(0, 0), !c.wins);  // lifts a queen, or is refused after the win
    }
}

TEST(LightsToggleEngineTest, LiftingAQueenCountsAndScores) {
    LightsToggleEngine engine(toggleConfig(ToggleBoardMode::nQueens, 5, 0), 1);
    ASSERT_TRUE(engine.tap(1, 1));
    ASSERT_TRUE(engine.tap(1, 1));
    EXPECT_FALSE(engine.isOn(1, 1));
    EXPECT_EQ(engine.moves(), 2);
    // Placing and lifting are each a move worth 15, so 30 in all.
    EXPECT_EQ(engine.score(), 30);
}

// A knight's tour from (0, 0) by backtracking.
std::vector<Square> knightsTour(int n) {
    std::vector<Square> path{{0, 0}};
    Grid seen = emptyGrid(n);
    seen[0][0] = true;
    // Held in a std::function so the lambda can call itself; it extends `path` and `seen` in
    // place.
    const std::function<bool()> extend = [&]() -> bool {
        if (static_cast<int>(path.size()) == n * n) {
            return true;
        }
        const auto [r, c] = path.back();
        // A fixed move order makes the search, and so the tour found, the same on every run.
        for (const auto& [dr, dc] : {Square{2, 1}, Square{1, 2}, Square{-1, 2}, Square{-2, 1}, Square{-2, -1},
                                     Square{-1, -2}, Square{1, -2}, Square{2, -1}}) {
            const int tr = r + dr;
            const int tc = c + dc;
            if (tr < 0 || tc < 0 || tr >= n || tc >= n ||
                seen[static_cast<std::size_t>(tr)][static_cast<std::size_t>(tc)]) {
                continue;
            }
            seen[static_cast<std::size_t>(tr)][static_cast<std::size_t>(tc)] = true;
            path.emplace_back(tr, tc);
            if (extend()) {
                return true;
            }
            // Dead end: undo the step so another move can be tried from the previous square.
            path.pop_back();
            seen[static_cast<std::size_t>(tr)][static_cast<std::size_t>(tc)] = false;
        }
        return false;
    };
    // An empty path means no tour exists from (0, 0) on this board.
    return extend() ? path : std::vector<Square>{};
}

TEST(LightsToggleEngineTest, AFiveByFiveTourTotals1220) {
    LightsToggleEngine engine(toggleConfig(ToggleBoardMode::knightsTour, 5, 0), 1);
    // The knight starts on (0, 0), and that square already counts as visited.
    EXPECT_EQ(engine.visited(), 1);
    EXPECT_EQ(engine.knight(), Square(0, 0));
    const auto tour = knightsTour(5);
    ASSERT_EQ(tour.size(), 25u);
    for (std::size_t i = 1; i < tour.size(); ++i) {
        EXPECT_FALSE(engine.won());
        ASSERT_TRUE(engine.tap(tour[i].first, tour[i].second)) << i;
    }
    EXPECT_TRUE(engine.won());
    EXPECT_EQ(engine.visited(), 25);
    EXPECT_EQ(engine.moves(), 24);
    // 24 moves at 30 each, as the next test shows for one move, give 720. The remaining 500 is the
    // win bonus.
    EXPECT_EQ(engine.score(), 1220);
}

TEST(LightsToggleEngineTest, TheKnightRefusesAnythingButANewKnightsMove) {
    LightsToggleEngine engine(toggleConfig(ToggleBoardMode::knightsTour, 5, 0), 1);
    ASSERT_TRUE(engine.tap(2, 1));
    // From (2, 1), each of these is refused: the knight's own square, the visited (0, 0), and
    // three squares that are not a knight's move away.
    for (const Square& square : {Square{2, 1}, Square{0, 0}, Square{2, 3}, Square{3, 2}, Square{4, 4}}) {
        EXPECT_FALSE(engine.tap(square.first, square.second)) << square.first << "," << square.second;
    }
    EXPECT_EQ(engine.knight(), Square(2, 1));
    EXPECT_EQ(engine.visited(), 2);
    EXPECT_EQ(engine.moves(), 1);
    // Refused taps change neither the knight, the visited count, the moves nor the score.
    EXPECT_EQ(engine.score(), 30);
}

}  // namespace
}  // namespace tolvaren
