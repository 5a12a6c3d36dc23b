/*
 * Tests the one-line puzzle engine's fixed figures for each difficulty, the tap rules for tracing
 * a line, stepping back, undo, and scoring at 100 per line plus 300 on the win. A trail that uses
 * every line exactly once exists only when zero or two dots have odd degree. oddDots counts these,
 * and the brute-force eulerTrail confirms from which dots a full trace can start. That trail is
 * then replayed on the engine tap by tap to check the win and the score.
 */
#include "games/one_line_puzzle/logic/one_line_puzzle_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace tolvaren {
namespace {

// Same order as the case tables below, which are read by index.
constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

// Counts each line at both of its dots and returns the odd-degree dots in ascending order.
std::vector<int> oddDots(const OneLinePuzzleEngine& engine) {
    std::vector<int> degree(engine.nodes().size(), 0);
    for (const GraphEdge& edge : engine.edges()) {
        ++degree[static_cast<std::size_t>(edge.a)];
        ++degree[static_cast<std::size_t>(edge.b)];
    }
    std::vector<int> odd;
    for (std::size_t i = 0; i < degree.size(); ++i) {
        if (degree[i] % 2 == 1) {
            odd.push_back(static_cast<int>(i));
        }
    }
    return odd;
}

// Depth-first search for an Euler trail from `at` over the lines not in
// `used` (a bit per line index), remembering the dead ends; fills `trail`
// with the dots after `at` on success.
bool eulerTrail(const std::vector<GraphEdge>& edges, int at, std::uint32_t used, std::vector<int>& trail,
                std::set<std::pair<int, std::uint32_t>>& deadEnds) {
    // The mask needs edges.size() below 32 for the shift to fit. With 8 lines, all is 255.
    const std::uint32_t all = (std::uint32_t{1} << edges.size()) - 1;
    if (used == all) {
        return true;
    }
    // What remains to search depends only on the current dot and the used lines, so a state that
    // failed once fails again however it was reached.
    if (deadEnds.contains({at, used})) {
        return false;
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        if ((used & bit) != 0 || (edges[i].a != at && edges[i].b != at)) {
            continue;
        }
        // The dot at the far end of line i from `at`.
        const int next = edges[i].a == at ? edges[i].b : edges[i].a;
        trail.push_back(next);
        if (eulerTrail(edges, next, used | bit, trail, deadEnds)) {
            return true;
        }
        trail.pop_back();
    }
    // Recorded only after every unused line from this state has failed.
    deadEnds.insert({at, used});
    return false;
}

TEST(OneLinePuzzleEngineTest, TheFiguresHaveTheirDotsLinesAndOddDots) {
    const struct {
        int dots;
        int lines;
        std::vector<int> odd;
        int score;
    } cases[] = {{5, 8, {3, 4}, 1100}, {6, 10, {4, 5}, 1300}, {7, 15, {}, 1800}, {7, 14, {3, 6}, 1700}};
    for (std::size_t i = 0; i < 4; ++i) {
        const OneLinePuzzleEngine engine(kDifficulties[i]);
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(engine.difficulty(), kDifficulties[i]);
        ASSERT_EQ(static_cast<int>(engine.nodes().size()), c.dots);
        EXPECT_EQ(static_cast<int>(engine.edges().size()), c.lines);
        EXPECT_EQ(oddDots(engine), c.odd);
        for (int id = 0; id < c.dots; ++id) {
            const GraphNode& node = engine.nodes()[static_cast<std::size_t>(id)];
            EXPECT_EQ(node.id, id);
            // Positions lie strictly inside the unit square.
            EXPECT_TRUE(node.x > 0 && node.x < 1 && node.y > 0 && node.y < 1);
        }
        std::set<std::pair<int, int>> distinct;
        for (const GraphEdge& edge : engine.edges()) {
            // minmax orders each line's ends, so 0–1 and 1–0 count as the same pair.
            distinct.insert(std::minmax(edge.a, edge.b));
            EXPECT_NE(edge.a, edge.b);
            EXPECT_TRUE(edge.a >= 0 && edge.a < c.dots && edge.b >= 0 && edge.b < c.dots);
        }
        EXPECT_EQ(distinct.size(), engine.edges().size());  // no two lines join the same dots
        EXPECT_TRUE(engine.path().empty());
        EXPECT_TRUE(engine.usedEdgeIndices().empty());
        EXPECT_FALSE(engine.currentNode());
        EXPECT_EQ(engine.score(), 0);
    }
    // The easy house, dot by dot and line by line.
    const OneLinePuzzleEngine easy(GameDifficulty::easy);
    EXPECT_EQ(easy.nodes()[0], (GraphNode{0, 0.5, 0.14}));
    EXPECT_EQ(easy.nodes()[4], (GraphNode{4, 0.78, 0.84}));
    EXPECT_EQ(easy.edges(), (std::vector<GraphEdge>{{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 4}, {2, 3}}));
}

TEST(OneLinePuzzleEngineTest, ACompleteTraceStartsExactlyAtTheOddDots) {
    const struct {
        GameDifficulty difficulty;
        std::vector<int> starts;  // every dot when empty
        int score;
    } cases[] = {{GameDifficulty::easy, {3, 4}, 1100},
                 {GameDifficulty::normal, {4, 5}, 1300},
                 {GameDifficulty::hard, {}, 1800},
                 {GameDifficulty::expert, {3, 6}, 1700}};
    for (const auto& c : cases) {
        const OneLinePuzzleEngine fresh(c.difficulty);
        for (int start = 0; start < static_cast<int>(fresh.nodes().size()); ++start) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(c.difficulty) << " from " << start);
            // A start is expected to succeed exactly when it is an odd dot, or for any dot when
            // the figure has none.
            const bool expected = c.starts.empty() || std::ranges::find(c.starts, start) != c.starts.end();
            std::vector<int> trail;
            std::set<std::pair<int, std::uint32_t>> deadEnds;
            ASSERT_EQ(eulerTrail(fresh.edges(), start, 0, trail, deadEnds), expected);
            if (!expected) {
                continue;
            }
            // The engine takes the trail tap by tap (no figure has two lines
            // between the same dots, so the previous dot is never tapped).
            OneLinePuzzleEngine engine(c.difficulty);
            ASSERT_TRUE(engine.tapNode(start));
            for (int id : trail) {
                ASSERT_TRUE(engine.tapNode(id)) << id;
            }
            EXPECT_TRUE(engine.isWon());
            // One dot for the start plus one for each line.
            EXPECT_EQ(engine.path().size(), fresh.edges().size() + 1);
            // The lines at 100 each plus the 300 bonus; for example, easy gives 8 × 100 + 300 =
            // 1100.
            EXPECT_EQ(engine.score(), c.score);
        }
    }
}

TEST(OneLinePuzzleEngineTest, TheEasyHouseTracedFromDotThree) {
    OneLinePuzzleEngine engine(GameDifficulty::easy);
    const int taps[] = {3, 4, 2, 1, 0, 2, 3, 1, 4};
    int used = 0;
    for (int id : taps) {
        EXPECT_FALSE(engine.isWon());
        ASSERT_TRUE(engine.tapNode(id)) << id;
        EXPECT_EQ(engine.currentNode(), id);
        // The first tap only places the start, so after the k-th tap k − 1 lines are used.
        EXPECT_EQ(static_cast<int>(engine.usedEdgeIndices().size()), used);
        ++used;
    }
    EXPECT_TRUE(engine.isWon());
    EXPECT_EQ(engine.score(), 8 * 100 + 300);
    // Won: every tap is refused, the path stays.
    for (int id = 0; id < 5; ++id) {
        EXPECT_FALSE(engine.tapNode(id));
    }
    EXPECT_EQ(engine.path().size(), 9u);
    EXPECT_EQ(engine.score(), 1100);
}

TEST(OneLinePuzzleEngineTest, RefusedTapsChangeNothing) {
    const struct {
        const char* what;
        std::vector<int> before;
        int tap;
    } cases[] = {
        {"the current dot", {3}, 3},
        {"a dot without a line to the current one", {0}, 3},
        {"the line back is already used", {3, 4, 2, 3}, 4},
        {"no such dot", {3}, 5},
        {"a negative id", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneLinePuzzleEngine engine(GameDifficulty::easy);
        for (int id : c.before) {
            ASSERT_TRUE(engine.tapNode(id));
        }
        const std::vector<int> path = engine.path();
        const std::set<int> used = engine.usedEdgeIndices();
        // A refused tap must leave both the path and the used lines untouched.
        EXPECT_FALSE(engine.tapNode(c.tap));
        EXPECT_EQ(engine.path(), path);
        EXPECT_EQ(engine.usedEdgeIndices(), used);
    }
}

TEST(OneLinePuzzleEngineTest, TappingThePreviousDotStepsBackAndFreesItsLine) {
    OneLinePuzzleEngine engine(GameDifficulty::easy);
    for (int id : {3, 4, 2}) {
        ASSERT_TRUE(engine.tapNode(id));
    }
    EXPECT_EQ(engine.score(), 200);
    // Easy's lines are indexed in declaration order, so 2–4 is index 4 and 3–4 is index 5.
    EXPECT_EQ(engine.usedEdgeIndices(), (std::set<int>{4, 5}));  // 3-4 and 2-4
    ASSERT_TRUE(engine.tapNode(4));
    EXPECT_EQ(engine.path(), (std::vector<int>{3, 4}));
    EXPECT_EQ(engine.usedEdgeIndices(), (std::set<int>{5}));
    EXPECT_EQ(engine.score(), 100);
    ASSERT_TRUE(engine.tapNode(3));  // back to the start alone
    EXPECT_EQ(engine.path(), (std::vector<int>{3}));
    EXPECT_TRUE(engine.usedEdgeIndices().empty());
    // With only the start there is no previous dot: 4 is a new line again.
    ASSERT_TRUE(engine.tapNode(4));
    // The score follows the used lines: one line, 100.
    EXPECT_EQ(engine.score(), 100);
}

TEST(OneLinePuzzleEngineTest, UndoStepsBackAndWithOnlyTheStartClearsIt) {
    OneLinePuzzleEngine engine(GameDifficulty::easy);
    EXPECT_FALSE(engine.canUndo());
    EXPECT_FALSE(engine.undo());
    ASSERT_TRUE(engine.tapNode(0));  // the first tap scores nothing
    EXPECT_EQ(engine.score(), 0);
    EXPECT_TRUE(engine.canUndo());
    ASSERT_TRUE(engine.tapNode(2));
    ASSERT_TRUE(engine.tapNode(1));
    EXPECT_EQ(engine.usedEdgeIndices(), (std::set<int>{1, 2}));
    ASSERT_TRUE(engine.undo());
    EXPECT_EQ(engine.path(), (std::vector<int>{0, 2}));
    EXPECT_EQ(engine.usedEdgeIndices(), (std::set<int>{1}));
    ASSERT_TRUE(engine.undo());
    // The third undo removes the lone start, which leaves the engine as if fresh.
    ASSERT_TRUE(engine.undo());  // only the start: cleared
    EXPECT_TRUE(engine.path().empty());
    EXPECT_FALSE(engine.currentNode());
    EXPECT_FALSE(engine.canUndo());
    EXPECT_FALSE(engine.undo());
    ASSERT_TRUE(engine.tapNode(4));  // a new start, anywhere
    EXPECT_EQ(engine.path(), (std::vector<int>{4}));
}

TEST(OneLinePuzzleEngineTest, UndoAfterTheWinStepsBack) {
    OneLinePuzzleEngine engine(GameDifficulty::easy);
    for (int id : {3, 4, 2, 1, 0, 2, 3, 1, 4}) {
        ASSERT_TRUE(engine.tapNode(id));
    }
    ASSERT_TRUE(engine.isWon());
    ASSERT_TRUE(engine.undo());
    EXPECT_FALSE(engine.isWon());
    // Undoing the last line removes the win bonus too: 7 × 100.
    EXPECT_EQ(engine.score(), 700);
    EXPECT_TRUE(engine.tapNode(4));
    // Retracing the last line wins again, back to 1100.
    EXPECT_EQ(engine.score(), 1100);
}

}  // namespace
}  // namespace tolvaren
