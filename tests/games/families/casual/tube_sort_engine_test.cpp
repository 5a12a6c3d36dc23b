// The tube sort rules: the deal and its fix-up, selection, the run pour and
// its limits, the solve bonus and the seeded deal. A brute-force search over
// small deals checks that the rules reach a solve from a solvable position.
#include "games/families/casual/tube_sort_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

using Tubes = std::vector<std::vector<int>>;

TubeSortConfig record(int colours, int capacity, int empty = 2) {
    TubeSortConfig config;
    config.colorCount = colours;
    config.capacity = capacity;
    config.emptyTubes = empty;
    return config;
}

// The empty-tube count is however many tubes exceed the colours, e.g. three tubes of two colours
// leave one; setTubes then replaces the seed-3 deal.
TubeSortEngine engineWith(Tubes tubes, int colours, int capacity) {
    TubeSortEngine engine(record(colours, capacity, static_cast<int>(tubes.size()) - colours), 3);
    engine.setTubes(std::move(tubes));
    return engine;
}

// Each case deals its colours into full tubes first and leaves the extra tubes empty, with every
// colour appearing capacity times; the trace tag is colours × 10 + capacity, e.g. 54.
TEST(TubeSortEngineTest, TheDealFillsTheFirstTubesAndLeavesTheRestEmpty) {
    struct Case {
        int colours;
        int capacity;
        int empty;
    };
    for (const Case& c : std::vector<Case>{{5, 4, 2}, {6, 5, 2}, {3, 3, 1}}) {
        SCOPED_TRACE(c.colours * 10 + c.capacity);
        TubeSortEngine engine(record(c.colours, c.capacity, c.empty), 9);
        ASSERT_EQ(static_cast<int>(engine.tubes().size()), c.colours + c.empty);
        std::vector<int> counts(static_cast<std::size_t>(c.colours), 0);
        for (int i = 0; i < c.colours + c.empty; ++i) {
            const auto& tube = engine.tubes()[static_cast<std::size_t>(i)];
            EXPECT_EQ(static_cast<int>(tube.size()), i < c.colours ? c.capacity : 0);
            for (int unit : tube) {
                ++counts[static_cast<std::size_t>(unit)];
            }
        }
        EXPECT_EQ(counts, std::vector<int>(static_cast<std::size_t>(c.colours), c.capacity));
        EXPECT_FALSE(engine.selected().has_value());
    }
}

TEST(TubeSortEngineTest, ASortedDealLosesItsFirstTopUnitToTheFirstEmptyTube) {
    // One colour always deals sorted.
    TubeSortEngine engine(record(1, 4, 2), 1);
    // The only tube of colour 0 is full, so the fix-up moves its top unit into the first empty
    // tube, and the position no longer counts as solved.
    EXPECT_EQ(engine.tubes(), (Tubes{{0, 0, 0}, {0}, {}}));
    EXPECT_FALSE(engine.solved());
}

// A seed fixes the deal, a neighbouring seed gives another, and reset draws on from the same
// generator rather than repeating the first deal.
TEST(TubeSortEngineTest, ASeedDealsOneGameAndResetDrawsOn) {
    TubeSortEngine a(record(5, 4), 77);
    TubeSortEngine b(record(5, 4), 77);
    EXPECT_EQ(a.tubes(), b.tubes());
    EXPECT_NE(a.tubes(), TubeSortEngine(record(5, 4), 78).tubes());
    const Tubes first = a.tubes();
    a.reset();
    b.reset();
    EXPECT_EQ(a.tubes(), b.tubes());
    EXPECT_NE(a.tubes(), first);
}

// The last element of a tube is its top. A pour moves as much of the top run as the target has
// room for, at 20 points a unit: three 0s into an empty tube score 60, one free slot takes one 0
// for 20, two free slots take two for 40.
TEST(TubeSortEngineTest, APourMovesTheTopRunWhileThereIsRoom) {
    struct Case {
        const char* name;
        Tubes tubes;
        int to;
        Tubes after;
        int score;
    };
    const std::vector<Case> cases = {
        {"a run of three onto an empty tube", {{1, 0, 0, 0}, {1, 1, 1}, {}}, 2, {{1}, {1, 1, 1}, {0, 0, 0}}, 60},
        {"room for one", {{1, 0, 0, 0}, {1, 1, 0}, {}}, 1, {{1, 0, 0}, {1, 1, 0, 0}, {}}, 20},
        {"onto its colour", {{1, 0, 0, 0}, {1, 0}, {1, 1}}, 1, {{1, 0}, {1, 0, 0, 0}, {1, 1}}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TubeSortEngine engine = engineWith(c.tubes, 2, 4);
        // The first tap selects and the second pours, counting one move whatever the units and
        // clearing the selection.
        ASSERT_TRUE(engine.tapTube(0));
        EXPECT_EQ(engine.selected(), 0);
        EXPECT_TRUE(engine.canPour(0, c.to));
        ASSERT_TRUE(engine.tapTube(c.to));
        EXPECT_EQ(engine.tubes(), c.after);
        EXPECT_EQ(engine.moves(), 1);
        EXPECT_EQ(engine.score(), c.score);
        EXPECT_FALSE(engine.selected().has_value());
    }
}

TEST(TubeSortEngineTest, ARefusedPourDropsTheSelection) {
    struct Case {
        const char* name;
        int from;
        int to;
    };
    // Tube 1 is full and tubes 0 and 2 have different top colours, so both pours fail.
    const Tubes tubes = {{1, 0, 0, 0}, {0, 1, 1, 1}, {1}, {}};
    for (const Case& c : std::vector<Case>{{"onto a full tube", 2, 1}, {"onto another colour", 0, 2}}) {
        SCOPED_TRACE(c.name);
        TubeSortEngine engine = engineWith(tubes, 2, 4);
        EXPECT_FALSE(engine.canPour(c.from, c.to));
        ASSERT_TRUE(engine.tapTube(c.from));
        EXPECT_FALSE(engine.tapTube(c.to));
        EXPECT_FALSE(engine.selected().has_value());
        EXPECT_EQ(engine.tubes(), tubes);
        EXPECT_EQ(engine.moves(), 0);
    }
    TubeSortEngine engine = engineWith(tubes, 2, 4);
    // Without a selection an empty tube cannot be picked up, while tapping the selected tube again
    // puts it down, returns true and counts no move.
    EXPECT_FALSE(engine.tapTube(3)) << "an empty tube without a selection";
    ASSERT_TRUE(engine.tapTube(0));
    EXPECT_TRUE(engine.tapTube(0)) << "the selected tube put down";
    EXPECT_FALSE(engine.selected().has_value());
    EXPECT_EQ(engine.moves(), 0);
    EXPECT_FALSE(engine.canPour(0, 0));
    EXPECT_FALSE(engine.canPour(3, 2));
}

// Pouring the lone 0 onto the three 0s completes both tubes: 20 for the unit plus the 300 solve
// bonus, after which taps are refused.
TEST(TubeSortEngineTest, TheLastPourAddsTheSolveBonusAndEndsTheGame) {
    TubeSortEngine engine = engineWith({{0, 0, 0}, {1, 1, 1, 1}, {0}}, 2, 4);
    ASSERT_TRUE(engine.tapTube(2));
    ASSERT_TRUE(engine.tapTube(0));
    EXPECT_TRUE(engine.solved());
    EXPECT_EQ(engine.score(), 20 + 300);
    EXPECT_FALSE(engine.tapTube(1));
    EXPECT_FALSE(engine.selected().has_value());
}

// Breadth-first over pours: whether some order of taps solves the tubes.
bool solvable(const TubeSortEngine& start, int depth) {
    // Each level holds engine copies one pour deeper; states are not merged, so repeated positions
    // recur, and the 20000 cap bounds the search, answering false once it is passed.
    std::vector<TubeSortEngine> frontier{start};
    for (int d = 0; d < depth; ++d) {
        std::vector<TubeSortEngine> next;
        for (const TubeSortEngine& at : frontier) {
            const int n = static_cast<int>(at.tubes().size());
            for (int from = 0; from < n; ++from) {
                for (int to = 0; to < n; ++to) {
                    if (!at.canPour(from, to)) {
                        continue;
                    }
                    // The copy keeps at unchanged for the other pours from the same position.
                    TubeSortEngine moved = at;
                    moved.tapTube(from);
                    moved.tapTube(to);
                    if (moved.solved()) {
                        return true;
                    }
                    next.push_back(moved);
                }
            }
        }
        frontier = std::move(next);
        if (frontier.size() > 20000) {
            return false;
        }
    }
    return false;
}

// Two colours of capacity 3 with one empty tube and up to six pours; only at least one of the six
// seeds must be solvable, not each.
TEST(TubeSortEngineTest, SmallDealsAreSolvedThroughTheTaps) {
    int solved = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        TubeSortEngine engine(record(2, 3, 1), seed);
        solved += solvable(engine, 6) ? 1 : 0;
    }
    EXPECT_GT(solved, 0);
}

}  // namespace
}  // namespace tolvaren
