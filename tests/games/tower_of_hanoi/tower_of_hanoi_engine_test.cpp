/*
 * Checks the tower of Hanoi engine against move lists built here: solve and optimal give the
 * recursive fewest-move sequence, detour adds wasted moves of the smallest disc that end back on
 * the left peg, and play asserts each move is accepted. The tests cover the starting stack for
 * each difficulty, the size rule of canMove, refused moves, a win only on the right peg, 100 per
 * disc on the right peg before the win, the score lost to extra moves with its 200 floor, and undo
 * back to the start.
 */
#include "games/tower_of_hanoi/logic/tower_of_hanoi_engine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Moves = std::vector<std::pair<int, int>>;
using Pegs = std::array<std::vector<int>, 3>;

// The fewest moves that carry n discs from one peg to another.
void solve(int n, int from, int to, int via, Moves& out) {
    // With zero discs there is nothing to move; n discs give 2^n − 1 moves, for example 7 for
    // three.
    if (n == 0) {
        return;
    }
    // The n − 1 smaller discs go to the spare peg, the largest goes to the target, then the
    // smaller ones go back on top of it.
    solve(n - 1, from, via, to, out);
    out.emplace_back(from, to);
    solve(n - 1, via, to, from, out);
}

Moves optimal(int n, int to = 2) {
    Moves moves;
    // Peg numbers 0, 1 and 2 sum to 3, so 3 − to is the remaining peg when starting from 0: to = 2
    // uses 1 as the spare, to = 1 uses 2.
    solve(n, 0, to, 3 - to, moves);
    return moves;
}

// `extra` moves of the smallest disc that bring it back to the left peg
// (a round of three when odd, then there and back).
Moves detour(int extra) {
    Moves moves;
    // An odd count starts with a three-move round 0 → 1 → 2 → 0, leaving an even rest; for 47 that
    // is 3 plus 22 pairs, so an odd extra needs to be at least 3.
    if (extra % 2 == 1) {
        moves = {{0, 1}, {1, 2}, {2, 0}};
        extra -= 3;
    }
    // Each pair takes the smallest disc to the middle peg and back, both legal because the middle
    // peg is empty.
    for (int i = 0; i < extra / 2; ++i) {
        moves.emplace_back(0, 1);
        moves.emplace_back(1, 0);
    }
    return moves;
}

// ASSERT_TRUE returns only from this helper, naming the first refused move as from->to.
void play(TowerOfHanoiEngine& engine, const Moves& moves) {
    for (const auto& [from, to] : moves) {
        ASSERT_TRUE(engine.moveDisk(from, to)) << from << "->" << to;
    }
}

// For 3 to 6 discs the fewest moves are 2^n − 1 (7, 15, 31, 63), and the table holds the score of
// a win in exactly that many moves.
TEST(TowerOfHanoiEngineTest, EachDifficultyStartsItsStackOnTheLeftPeg) {
    const struct {
        GameDifficulty difficulty;
        int discs;
        int optimal;
        int best;
    } cases[] = {{GameDifficulty::easy, 3, 7, 900},
                 {GameDifficulty::normal, 4, 15, 1200},
                 {GameDifficulty::hard, 5, 31, 1500},
                 {GameDifficulty::expert, 6, 63, 1800}};
    for (const auto& c : cases) {
        TowerOfHanoiEngine engine(c.difficulty);
        EXPECT_EQ(engine.discCount(), c.discs);
        EXPECT_EQ(engine.optimalMoves(), c.optimal);
        std::vector<int> stack;
        // Pegs list discs bottom first, so the starting left peg reads n down to 1.
        for (int size = c.discs; size >= 1; --size) {
            stack.push_back(size);
        }
        EXPECT_EQ(engine.pegs(), (Pegs{stack, {}, {}}));
        EXPECT_EQ(engine.moves(), 0);
        EXPECT_EQ(engine.score(), 0);
        EXPECT_FALSE(engine.canUndo());
        play(engine, optimal(c.discs));
        EXPECT_TRUE(engine.isWon());
        EXPECT_EQ(engine.moves(), c.optimal);
        EXPECT_EQ(engine.score(), c.best);
    }
}

TEST(TowerOfHanoiEngineTest, CanMoveFollowsTheSizes) {
    TowerOfHanoiEngine engine(GameDifficulty::easy);
    // With disc 1 on the right peg, discs 3 and 2 stay on the left, and the middle peg is empty.
    play(engine, {{0, 2}});  // pegs: [3, 2] [] [1]
    const struct {
        int from;
        int to;
        bool allowed;
    } cases[] = {
        {0, 1, true},   {2, 1, true},   {2, 0, true},  // onto an empty peg or a larger disc
        {0, 2, false},                                 // a larger disc onto a smaller one
        {1, 0, false},  {1, 2, false},                 // from an empty peg
        {0, 0, false},  {2, 2, false},                 // onto itself
        {-1, 1, false}, {0, 3, false}, {3, 0, false},  // no such peg
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.canMove(c.from, c.to), c.allowed) << c.from << "->" << c.to;
    }
}

// After 0 → 1 the pegs are [4, 3, 2] [1] []; each refused move breaks one rule: disc 2 onto disc
// 1, an empty source, the same peg, and a peg that does not exist.
TEST(TowerOfHanoiEngineTest, ARefusedMoveChangesNothing) {
    TowerOfHanoiEngine engine(GameDifficulty::normal);
    play(engine, {{0, 1}});
    const Pegs pegs = engine.pegs();
    for (const auto& [from, to] : Moves{{0, 1}, {2, 0}, {1, 1}, {0, 5}}) {
        EXPECT_FALSE(engine.moveDisk(from, to));
        EXPECT_EQ(engine.pegs(), pegs);
        EXPECT_EQ(engine.moves(), 1);
    }
    EXPECT_TRUE(engine.undo());
    EXPECT_FALSE(engine.canUndo());  // the refused moves left no history
}

// The full stack on the middle peg is not a win and scores 0, since no disc sits on the right peg;
// moving disc 1 there gives 100.
TEST(TowerOfHanoiEngineTest, AllDiscsOnTheMiddlePegDoNotWin) {
    TowerOfHanoiEngine engine(GameDifficulty::easy);
    play(engine, optimal(3, /*to=*/1));
    EXPECT_EQ(engine.pegs()[1], (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(engine.isWon());
    EXPECT_EQ(engine.score(), 0);
    EXPECT_TRUE(engine.moveDisk(1, 2));  // the game goes on
    EXPECT_EQ(engine.score(), 100);
}

// Trace: disc 1 to the middle (0), disc 2 to the right (100), disc 1 onto it (200), disc 1 to the
// left (100), disc 2 to the middle (0).
TEST(TowerOfHanoiEngineTest, BeforeTheWinEachDiscOnTheRightPegCounts100) {
    TowerOfHanoiEngine engine(GameDifficulty::normal);
    const std::pair<std::pair<int, int>, int> steps[] = {
        {{0, 1}, 0}, {{0, 2}, 100}, {{1, 2}, 200}, {{2, 0}, 100}, {{2, 1}, 0},
    };
    for (const auto& [move, score] : steps) {
        ASSERT_TRUE(engine.moveDisk(move.first, move.second));
        EXPECT_EQ(engine.score(), score);
    }
}

// Each extra move costs 15 from the best score: easy 900 − 2 × 15 = 870, hard 1500 − 3 × 15 =
// 1455, expert 1800 − 106 × 15 = 210, while easy 900 − 47 × 15 = 195 and expert 1800 − 107 × 15 =
// 195 both stop at 200.
TEST(TowerOfHanoiEngineTest, MovesBeyondTheFewestCost15DownTo200) {
    const struct {
        GameDifficulty difficulty;
        int extra;
        int score;
    } cases[] = {
        {GameDifficulty::easy, 0, 900},      {GameDifficulty::easy, 2, 870},
        {GameDifficulty::easy, 47, 200},     {GameDifficulty::easy, 60, 200},
        {GameDifficulty::expert, 106, 210},  {GameDifficulty::expert, 107, 200},  // 170 moves
        {GameDifficulty::hard, 3, 1455},
    };
    for (const auto& c : cases) {
        TowerOfHanoiEngine engine(c.difficulty);
        // The detour leaves the starting position unchanged, so the optimal sequence still wins
        // afterwards.
        play(engine, detour(c.extra));
        play(engine, optimal(engine.discCount()));
        ASSERT_TRUE(engine.isWon());
        EXPECT_EQ(engine.moves(), engine.optimalMoves() + c.extra);
        EXPECT_EQ(engine.score(), c.score) << engine.moves();
    }
}

// Hard has five discs: 4 detour moves plus 31 make 35, each undone in turn even though the won
// engine refuses new moves.
TEST(TowerOfHanoiEngineTest, EveryMoveCanBeUndoneBackToTheStartEvenAfterTheWin) {
    TowerOfHanoiEngine engine(GameDifficulty::hard);
    const TowerOfHanoiEngine fresh(GameDifficulty::hard);
    play(engine, detour(4));
    play(engine, optimal(5));
    ASSERT_TRUE(engine.isWon());
    EXPECT_FALSE(engine.moveDisk(2, 0));  // won: moves are refused
    for (int moves = 35; moves > 0; --moves) {
        EXPECT_EQ(engine.moves(), moves);
        ASSERT_TRUE(engine.undo());
    }
    EXPECT_EQ(engine.moves(), 0);
    EXPECT_EQ(engine.pegs(), fresh.pegs());
    EXPECT_FALSE(engine.undo());
    EXPECT_EQ(engine.moves(), 0);
}

}  // namespace
}  // namespace tolvaren
