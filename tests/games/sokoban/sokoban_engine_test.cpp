/*
 * Checks the sokoban engine's four built-in levels and its rules. It compares each difficulty's
 * layout with listed cells, and checks that a refused move changes no counter and that only the
 * latest 80 moves can be undone. It also checks the scoring: 200 per box on a goal, and at the win
 * a bonus of 500 minus 5 per move, never below 50. A breadth-first solver written here finds the
 * shortest solution of each level without using the engine's move rules. The engine then replays
 * that solution, which shows the two agree on which moves win and on the best score.
 */
#include "games/sokoban/logic/sokoban_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <queue>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Cells = std::set<SokobanCell>;
using enum GameDirection;

// The order matters: level i in the included cell list is paired with kDifficulties[i].
constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

// Expected contents of one level; innerWalls leaves out the frame, which borderOf adds.
struct LevelCells {
    std::string name;
    int rows;
    int cols;
    Cells innerWalls;
    Cells goals;
    Cells boxes;
    SokobanCell player;
};

// Every cell on the first or last row or column; for 3 rows and 4 columns that is 10 cells.
Cells borderOf(int rows, int cols) {
    Cells border;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (r == 0 || c == 0 || r == rows - 1 || c == cols - 1) {
                border.insert({r, c});
            }
        }
    }
    return border;
}

// Stops at the first refused move and returns false; the moves before it stay applied.
bool play(SokobanEngine& engine, std::initializer_list<GameDirection> moves) {
    for (GameDirection direction : moves) {
        if (!engine.move(direction)) {
            return false;
        }
    }
    return true;
}

TEST(SokobanEngineTest, EachLevelHoldsTheListedWallsGoalsBoxesAndPlayer) {
    const LevelCells levels[] = {
#include "sokoban_level_cells.inc"
    };
    ASSERT_EQ(std::size(levels), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const LevelCells& level = levels[i];
        SCOPED_TRACE(level.name);
        const SokobanEngine engine(kDifficulties[i]);
        EXPECT_EQ(engine.difficulty(), kDifficulties[i]);
        EXPECT_EQ(engine.rows(), level.rows);
        EXPECT_EQ(engine.cols(), level.cols);
        Cells walls = borderOf(level.rows, level.cols);
        walls.insert(level.innerWalls.begin(), level.innerWalls.end());
        // The engine's wall set includes the frame, so the expected set is the frame plus the
        // inner walls.
        EXPECT_EQ(engine.walls(), walls);
        EXPECT_EQ(engine.goals(), level.goals);
        EXPECT_EQ(engine.boxes(), level.boxes);
        EXPECT_EQ(engine.player(), level.player);
        EXPECT_EQ(engine.moves(), 0);
        EXPECT_FALSE(engine.canUndo());
        EXPECT_FALSE(engine.isWon());
        // Every line of the level text is as long as the first.
        for (const std::string& line : SokobanEngine::levelFor(kDifficulties[i])) {
            EXPECT_EQ(static_cast<int>(line.size()), level.cols);
        }
    }
    const SokobanEngine expert(GameDifficulty::expert);
    // Expert has one goal more than it has boxes, so a win cannot mean that every goal is covered.
    EXPECT_EQ(expert.goals().size(), 5u);
    EXPECT_EQ(expert.boxes().size(), 4u);
}

TEST(SokobanEngineTest, RefusedMovesChangeNothing) {
    // From the start of a level, after some accepted moves, one refused move.
    const struct {
        const char* what;
        GameDifficulty difficulty;
        std::vector<GameDirection> before;
        GameDirection refused;
    } cases[] = {
        {"walk into the border", GameDifficulty::easy, {down}, down},
        {"walk into an inner wall", GameDifficulty::expert, {left}, left},
        {"push a box into the border", GameDifficulty::easy, {up}, up},
        {"push a box against a box", GameDifficulty::normal, {up, up, left}, down},
        {"push a box into an inner wall", GameDifficulty::hard, {down, left}, up},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SokobanEngine engine(c.difficulty);
        for (GameDirection direction : c.before) {
            // The moves before must all be accepted, so the refused move is tried from a known
            // position.
            ASSERT_TRUE(engine.move(direction));
        }
        const SokobanCell player = engine.player();
        const Cells boxes = engine.boxes();
        const int moves = engine.moves();
        // historySize is compared too, so a refused move must not add an undo entry.
        const int history = engine.historySize();
        const int score = engine.score();
        EXPECT_FALSE(engine.move(c.refused));
        EXPECT_EQ(engine.player(), player);
        EXPECT_EQ(engine.boxes(), boxes);
        EXPECT_EQ(engine.moves(), moves);
        EXPECT_EQ(engine.historySize(), history);
        EXPECT_EQ(engine.score(), score);
    }
}

TEST(SokobanEngineTest, KnownSolutionsWinWithTheirScores) {
    const struct {
        GameDifficulty difficulty;
        std::vector<GameDirection> moves;
        int score;
    } cases[] = {
        {GameDifficulty::easy, {up, right, right, down, left, left}, 2 * 200 + 470},
        {GameDifficulty::hard, {up, down, down, up, left, right, right}, 4 * 200 + 465},
    };
    for (const auto& c : cases) {
        SokobanEngine engine(c.difficulty);
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            EXPECT_FALSE(engine.isWon());
            ASSERT_TRUE(engine.move(c.moves[i])) << i;
        }
        EXPECT_TRUE(engine.isWon());
        EXPECT_EQ(engine.moves(), static_cast<int>(c.moves.size()));
        EXPECT_EQ(engine.score(), c.score);
        // Won: every move is refused, undo still steps back.
        for (GameDirection direction : {up, down, left, right}) {
            EXPECT_FALSE(engine.move(direction));
        }
        // Undo after the win takes back the last move, clears the win and lowers the move count.
        EXPECT_TRUE(engine.undo());
        EXPECT_FALSE(engine.isWon());
        EXPECT_EQ(engine.moves(), static_cast<int>(c.moves.size()) - 1);
    }
}

TEST(SokobanEngineTest, BeforeTheWinOnlyBoxesOnGoalsCount) {
    SokobanEngine engine(GameDifficulty::easy);
    EXPECT_EQ(engine.score(), 0);
    // Before the win the score is 200 per box on a goal and has no bonus.
    ASSERT_TRUE(engine.move(up));  // the upper box onto its goal
    EXPECT_EQ(engine.score(), 200);
    ASSERT_TRUE(play(engine, {right, up}));  // round to the box's right side
    EXPECT_EQ(engine.score(), 200);
    // Pushing the box off its goal takes the 200 away again.
    ASSERT_TRUE(engine.move(left));  // and off its goal again
    EXPECT_EQ(engine.score(), 0);
    EXPECT_FALSE(engine.isWon());
}

TEST(SokobanEngineTest, OnlyTheLatest80MovesCanBeUndone) {
    SokobanEngine engine(GameDifficulty::easy);
    // Walk along the free bottom row: the first move down, then 80 steps
    // left and right.
    ASSERT_TRUE(engine.move(down));
    const SokobanCell afterFirst = engine.player();
    for (int i = 0; i < 80; ++i) {
        ASSERT_TRUE(engine.move(i % 2 == 0 ? left : right));
    }
    EXPECT_EQ(engine.moves(), 81);
    // 81 moves have been made but only 80 are kept, so the first move down has been dropped.
    EXPECT_EQ(engine.historySize(), 80);
    for (int i = 0; i < 80; ++i) {
        ASSERT_TRUE(engine.undo()) << i;
    }
    EXPECT_EQ(engine.player(), afterFirst);
    // Undo also lowers moves(), so after 80 undos only the dropped first move still counts.
    EXPECT_EQ(engine.moves(), 1);
    EXPECT_FALSE(engine.canUndo());
    EXPECT_FALSE(engine.undo());
}

TEST(SokobanEngineTest, UndoRestoresBoxesAndMovesSoTheBonusStays) {
    SokobanEngine engine(GameDifficulty::easy);
    ASSERT_TRUE(engine.move(up));
    ASSERT_TRUE(engine.move(down));
    ASSERT_TRUE(engine.undo());
    ASSERT_TRUE(engine.undo());
    // Two undos bring the boxes and the move count back to the start of the level.
    EXPECT_EQ(engine.boxes(), SokobanEngine(GameDifficulty::easy).boxes());
    EXPECT_EQ(engine.moves(), 0);
    ASSERT_TRUE(play(engine, {up, right, right, down, left, left}));
    // The undone moves no longer count, so the bonus is the full six-move one: 400 + 470.
    EXPECT_EQ(engine.score(), 870);
}

TEST(SokobanEngineTest, TheFinishingBonusFallsByFivePerMoveDownTo50) {
    // Wander on the bottom row first (an even number of steps), then solve.
    const struct {
        int wander;
        int bonus;
    } cases[] = {{0, 460}, {10, 410}, {80, 60}, {82, 50}, {120, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wander);
        SokobanEngine engine(GameDifficulty::easy);
        ASSERT_TRUE(engine.move(down));
        for (int i = 0; i < c.wander; ++i) {
            ASSERT_TRUE(engine.move(i % 2 == 0 ? left : right));
        }
        ASSERT_TRUE(engine.move(up));
        ASSERT_TRUE(play(engine, {up, right, right, down, left, left}));
        ASSERT_TRUE(engine.isWon());
        // The count is one move down, the wander, one move up and the six moves of the solution;
        // the wander is even, so the player ends where it started.
        const int moves = c.wander + 8;
        EXPECT_EQ(engine.moves(), moves);
        EXPECT_EQ(engine.score(), 400 + c.bonus);
        // Traced: wander 80 gives 88 moves and 500 − 440 = 60; wander 82 gives 90 moves and 50;
        // wander 120 gives 128 moves and −140, raised to the floor of 50.
        EXPECT_EQ(c.bonus, std::clamp(500 - 5 * moves, 50, 500));
    }
}

// Breadth-first search over (player, boxes) by the rules of a push; gives
// the shortest winning move list. A state packs the cell indexes of the
// player and the sorted boxes, 6 bits each (levels have at most 63 cells).
std::optional<std::vector<GameDirection>> shortestSolution(const SokobanEngine& start) {
    const int cols = start.cols();
    // Cell index is row × cols + col; it must stay below 64 to fit in 6 bits.
    const auto indexOf = [cols](SokobanCell cell) { return static_cast<std::uint64_t>(cell.row * cols + cell.col); };
    const auto cellOf = [cols](std::uint64_t index) {
        return SokobanCell{static_cast<int>(index) / cols, static_cast<int>(index) % cols};
    };
    const std::size_t boxCount = start.boxes().size();
    const auto pack = [&](SokobanCell player, const Cells& boxes) {
        std::uint64_t key = indexOf(player);
        // The set keeps the boxes sorted, so the same boxes always give the same key.
        for (const SokobanCell& box : boxes) {  // in order, so one set gives one key
            key = (key << 6) | indexOf(box);
        }
        return key;
    };
    const auto unpack = [&](std::uint64_t key, SokobanCell& player, Cells& boxes) {
        // The boxes come out of the low bits in reverse order; that does not matter, because they
        // go into a set.
        boxes.clear();
        for (std::size_t i = 0; i < boxCount; ++i) {
            boxes.insert(cellOf(key & 63));
            key >>= 6;
        }
        // What is left after boxCount shifts is the player's index, packed first and so highest.
        player = cellOf(key);
    };
    const std::pair<GameDirection, SokobanCell> steps[] = {
        {up, {-1, 0}}, {down, {1, 0}}, {left, {0, -1}}, {right, {0, 1}}};
    const std::uint64_t first = pack(start.player(), start.boxes());
    // The start maps to itself; the walk back stops on reaching it, so the placeholder direction
    // up is never used.
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, GameDirection>> cameFrom{{first, {first, up}}};
    std::queue<std::uint64_t> queue;
    queue.push(first);
    SokobanCell player;
    Cells boxes;
    while (!queue.empty()) {
        const std::uint64_t key = queue.front();
        queue.pop();
        unpack(key, player, boxes);
        // The win test is that every box stands on a goal; a spare empty goal is allowed.
        if (std::ranges::all_of(boxes, [&](const SokobanCell& box) { return start.goals().contains(box); })) {
            std::vector<GameDirection> moves;
            // Walks the parent links back to the start, putting each move at the front, so the
            // list comes out in playing order.
            for (std::uint64_t at = key; at != first; at = cameFrom.at(at).first) {
                moves.insert(moves.begin(), cameFrom.at(at).second);
            }
            return moves;
        }
        for (const auto& [direction, step] : steps) {
            const SokobanCell target{player.row + step.row, player.col + step.col};
            // The wall set includes the frame, so a step never leaves the grid.
            if (start.walls().contains(target)) {
                continue;
            }
            Cells next = boxes;
            if (next.contains(target)) {
                const SokobanCell beyond{target.row + step.row, target.col + step.col};
                // A push is blocked by a wall or by a second box behind the first.
                if (start.walls().contains(beyond) || next.contains(beyond)) {
                    continue;
                }
                next.erase(target);
                next.insert(beyond);
            }
            const std::uint64_t nextKey = pack(target, next);
            // emplace succeeds only for a state not yet seen, so each state is queued once; in
            // breadth-first order the first path to a state is a shortest one.
            if (cameFrom.emplace(nextKey, std::make_pair(key, direction)).second) {
                queue.push(nextKey);
            }
        }
    }
    // Every reachable state was tried without a win.
    return std::nullopt;
}

TEST(SokobanEngineTest, EveryLevelIsSolvableAndTheShortestWinsAreKnown) {
    const struct {
        GameDifficulty difficulty;
        int shortest;
        int bestScore;
    } cases[] = {{GameDifficulty::easy, 6, 870},
                 {GameDifficulty::normal, 12, 1040},
                 {GameDifficulty::hard, 7, 1265},
                 {GameDifficulty::expert, 16, 1220}};
    for (const auto& c : cases) {
        SokobanEngine engine(c.difficulty);
        const auto solution = shortestSolution(engine);
        ASSERT_TRUE(solution) << static_cast<int>(c.difficulty);
        EXPECT_EQ(static_cast<int>(solution->size()), c.shortest);
        // The engine agrees: the same moves win it with the best score.
        for (GameDirection direction : *solution) {
            ASSERT_FALSE(engine.isWon());
            ASSERT_TRUE(engine.move(direction));
        }
        EXPECT_TRUE(engine.isWon());
        EXPECT_EQ(engine.score(), c.bestScore);
    }
}

}  // namespace
}  // namespace tolvaren
