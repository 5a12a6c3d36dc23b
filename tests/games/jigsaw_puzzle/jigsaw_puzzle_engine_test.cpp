/*
 * Tests JigsawPuzzleEngine, a swap puzzle in which order()[slot] is the piece held in that slot. A
 * slot counts as locked once it holds its own piece, and locked slots refuse exchanges. The
 * difficulty picks a 3 to 6 grid and the seed picks the deal. The helpers search seeds for a deal
 * with a wanted property, so tests state the property rather than fixed seeds. Scores are 60 per
 * locked piece during play. A win adds a bonus of max(100, 600 − 8 × moves).
 */
#include "games/jigsaw_puzzle/logic/jigsaw_puzzle_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

namespace tolvaren {
namespace {

// Listed in order of grid size: 3, 4, 5 and 6.
constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

// The slot that holds piece p.
int slotOf(const JigsawPuzzleEngine& engine, int piece) {
    // Linear search. It returns pieceCount when the piece is absent.
    const auto& order = engine.order();
    return static_cast<int>(std::find(order.begin(), order.end(), piece) - order.begin());
}

// Puts every piece home, slot by slot; returns the exchanges it took.
int solveByHomeSwaps(JigsawPuzzleEngine& engine) {
    // Each swap brings the piece numbered slot home. When two slots hold each other's pieces, one
    // swap locks both, and the later slot is then skipped as locked. The count therefore equals
    // exchangesToSolve of the deal.
    int swaps = 0;
    for (int slot = 0; slot < engine.pieceCount(); ++slot) {
        if (!engine.isLocked(slot)) {
            EXPECT_TRUE(engine.swapSlots(slot, slotOf(engine, slot)));
            ++swaps;
        }
    }
    return swaps;
}

// Exchanges that solving this deal takes: pieces less cycles of the order.
int exchangesToSolve(const std::vector<int>& order) {
    std::vector<bool> seen(order.size(), false);
    int cycles = 0;
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (seen[start]) continue;
        ++cycles;
        // Follows slot i to the slot named by the piece it holds until the cycle closes.
        for (std::size_t i = start; !seen[i]; i = static_cast<std::size_t>(order[i])) {
            seen[i] = true;
        }
    }
    return static_cast<int>(order.size()) - cycles;
}

// The first seed from 1 whose deal passes the test.
template <typename Test>
std::int64_t firstSeedWhere(GameDifficulty difficulty, Test test) {
    // Tries seeds 1 to 99999. If none passes, it records a failure and returns 0.
    for (std::int64_t seed = 1; seed < 100000; ++seed) {
        if (test(JigsawPuzzleEngine(difficulty, seed))) return seed;
    }
    ADD_FAILURE() << "no such seed";
    return 0;
}

TEST(JigsawPuzzleEngineTest, TheDifficultySetsTheGrid) {
    const int sizes[] = {3, 4, 5, 6};
    for (std::size_t i = 0; i < std::size(kDifficulties); ++i) {
        const JigsawPuzzleEngine engine(kDifficulties[i], 1);
        EXPECT_EQ(engine.gridSize(), sizes[i]);
        EXPECT_EQ(engine.pieceCount(), sizes[i] * sizes[i]);
        EXPECT_EQ(engine.order().size(), static_cast<std::size_t>(sizes[i] * sizes[i]));
        EXPECT_EQ(engine.moves(), 0);
    }
}

TEST(JigsawPuzzleEngineTest, EveryDealIsAPermutationWithFewerThanHalfThePiecesHome) {
    // Twenty failing shuffles in a row are far too unlikely to meet here.
    for (const GameDifficulty difficulty : kDifficulties) {
        // A deal must be a permutation of 0..n−1 with fewer than n/2 pieces already home. On 3 × 3
        // that means fewer than 4, since 9 / 2 = 4.
        for (std::int64_t seed = 0; seed < 1000; ++seed) {
            const JigsawPuzzleEngine engine(difficulty, seed);
            std::vector<int> sorted = engine.order();
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> identity(sorted.size());
            std::iota(identity.begin(), identity.end(), 0);
            ASSERT_EQ(sorted, identity) << "seed " << seed;
            ASSERT_LT(engine.lockedCount(), engine.pieceCount() / 2) << "seed " << seed;
            ASSERT_FALSE(engine.isWon());
        }
    }
}

// One seed always gives the same deal. At least 16 of 20 seeds must give distinct deals, and two
// unseeded expert engines must differ.
TEST(JigsawPuzzleEngineTest, OneSeedDealsOneGame) {
    for (const GameDifficulty difficulty : kDifficulties) {
        EXPECT_EQ(JigsawPuzzleEngine(difficulty, 42).order(), JigsawPuzzleEngine(difficulty, 42).order());
        std::set<std::vector<int>> deals;
        for (std::int64_t seed = 0; seed < 20; ++seed) {
            deals.insert(JigsawPuzzleEngine(difficulty, seed).order());
        }
        EXPECT_GT(deals.size(), 15u);
    }
    // Unseeded games differ.
    EXPECT_NE(JigsawPuzzleEngine(GameDifficulty::expert).order(), JigsawPuzzleEngine(GameDifficulty::expert).order());
}

// Finds a normal 4 × 4 deal that has a locked slot, so exchanges involving a locked slot can be
// tried.
TEST(JigsawPuzzleEngineTest, RefusedExchangesChangeNothing) {
    const std::int64_t seed =
        firstSeedWhere(GameDifficulty::normal, [](const JigsawPuzzleEngine& e) { return e.lockedCount() > 0; });
    const JigsawPuzzleEngine dealt(GameDifficulty::normal, seed);
    int locked = -1;
    std::vector<int> loose;
    for (int slot = 0; slot < dealt.pieceCount(); ++slot) {
        if (dealt.isLocked(slot)) {
            locked = slot;
        } else {
            loose.push_back(slot);
        }
    }
    ASSERT_GE(locked, 0);
    ASSERT_GE(loose.size(), 2u);
    // The normal grid has slots 0 to 15, so 16 and 1000 are out of range, and so is −1.
    const struct {
        const char* name;
        int a;
        int b;
    } cases[] = {
        {"locked first slot", locked, loose[0]},
        {"locked second slot", loose[0], locked},
        {"same slot", loose[0], loose[0]},
        {"below the grid", -1, loose[0]},
        {"past the grid", loose[0], 16},
        {"far past the grid", 1000, loose[1]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so one case's outcome cannot affect the next.
        JigsawPuzzleEngine engine(GameDifficulty::normal, seed);
        EXPECT_FALSE(engine.swapSlots(c.a, c.b));
        EXPECT_EQ(engine.order(), dealt.order());
        EXPECT_EQ(engine.moves(), 0);
    }
    JigsawPuzzleEngine engine(GameDifficulty::normal, seed);
    // A valid exchange swaps the two slots' contents and counts one move.
    EXPECT_TRUE(engine.swapSlots(loose[0], loose[1]));
    EXPECT_EQ(engine.moves(), 1);
    EXPECT_EQ(engine.order()[static_cast<std::size_t>(loose[0])], dealt.order()[static_cast<std::size_t>(loose[1])]);
    EXPECT_EQ(engine.order()[static_cast<std::size_t>(loose[1])], dealt.order()[static_cast<std::size_t>(loose[0])]);
    EXPECT_FALSE(engine.isLocked(-1));
    EXPECT_FALSE(engine.isLocked(16));
}

TEST(JigsawPuzzleEngineTest, OneExchangeCanLockTwoPieces) {
    // A deal where two slots hold each other's pieces.
    const auto twoCycle = [](const JigsawPuzzleEngine& e) {
        for (int s = 0; s < e.pieceCount(); ++s) {
            const int p = e.order()[static_cast<std::size_t>(s)];
            if (p != s && e.order()[static_cast<std::size_t>(p)] == s) return true;
        }
        return false;
    };
    // Searches for a deal where two slots hold each other's pieces.
    const std::int64_t seed = firstSeedWhere(GameDifficulty::normal, twoCycle);
    JigsawPuzzleEngine engine(GameDifficulty::normal, seed);
    int a = 0;
    // Walks to the first slot of such a pair.
    while (!(engine.order()[static_cast<std::size_t>(a)] != a &&
             engine.order()[static_cast<std::size_t>(engine.order()[static_cast<std::size_t>(a)])] == a)) {
        ++a;
    }
    const int b = engine.order()[static_cast<std::size_t>(a)];
    const int before = engine.lockedCount();
    ASSERT_TRUE(engine.swapSlots(a, b));
    EXPECT_EQ(engine.lockedCount(), before + 2);
    EXPECT_TRUE(engine.isLocked(a));
    EXPECT_TRUE(engine.isLocked(b));
    // No win has happened, so the score is simply 60 per locked piece.
    EXPECT_EQ(engine.score(), 60 * (before + 2));
}

// 1108 = 9 × 60 for the locked pieces, plus a bonus of 600 − 8 × 4 = 568.
TEST(JigsawPuzzleEngineTest, AThreeByThreeSolvedInFourExchangesScores1108) {
    const std::int64_t seed = firstSeedWhere(
        GameDifficulty::easy, [](const JigsawPuzzleEngine& e) { return exchangesToSolve(e.order()) == 4; });
    JigsawPuzzleEngine engine(GameDifficulty::easy, seed);
    EXPECT_EQ(engine.score(), 60 * engine.lockedCount());
    for (int slot = 0; slot < engine.pieceCount(); ++slot) {
        if (!engine.isLocked(slot)) {
            ASSERT_TRUE(engine.swapSlots(slot, slotOf(engine, slot)));
            if (!engine.isWon()) {
                EXPECT_EQ(engine.score(), 60 * engine.lockedCount());
            }
        }
    }
    EXPECT_TRUE(engine.isWon());
    EXPECT_EQ(engine.moves(), 4);
    EXPECT_EQ(engine.score(), 1108);

    // A complete puzzle takes no more exchanges.
    const std::vector<int> solved = engine.order();
    // After the win, exchanges are refused and the move count stays at 4.
    EXPECT_FALSE(engine.swapSlots(0, 1));
    EXPECT_EQ(engine.order(), solved);
    EXPECT_EQ(engine.moves(), 4);
}

// The bonus is max(100, 600 − 8 × moves). At 62 moves it is 600 − 496 = 104. At 64 moves, 600 −
// 512 = 88 is raised to the floor of 100.
TEST(JigsawPuzzleEngineTest, TheCompletionBonusFallsWithExchangesToAFloorOf100) {
    const std::int64_t seed = firstSeedWhere(
        GameDifficulty::easy, [](const JigsawPuzzleEngine& e) { return exchangesToSolve(e.order()) == 4; });
    const struct {
        int wasted;       // exchanges there and back before solving
        int moves;        // all exchanges
        std::int64_t bonus;
    } cases[] = {{0, 4, 568}, {2, 6, 552}, {58, 62, 104}, {60, 64, 100}, {200, 204, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wasted);
        JigsawPuzzleEngine engine(GameDifficulty::easy, seed);
        // Two loose slots that hold neither one's piece can change places back and forth.
        int a = -1;
        int b = -1;
        for (int s = 0; s < engine.pieceCount() && b < 0; ++s) {
            for (int t = s + 1; t < engine.pieceCount(); ++t) {
                const auto& o = engine.order();
                if (!engine.isLocked(s) && !engine.isLocked(t) && o[static_cast<std::size_t>(s)] != t &&
                    o[static_cast<std::size_t>(t)] != s) {
                    a = s;
                    b = t;
                    break;
                }
            }
        }
        ASSERT_GE(b, 0);
        for (int i = 0; i < c.wasted; ++i) {
            ASSERT_TRUE(engine.swapSlots(a, b));
        }
        // Every wasted count is even, so the solve starts from the original deal and adds its 4
        // moves.
        solveByHomeSwaps(engine);
        ASSERT_TRUE(engine.isWon());
        EXPECT_EQ(engine.moves(), c.moves);
        EXPECT_EQ(engine.score(), 9 * 60 + c.bonus);
    }
}

}  // namespace
}  // namespace tolvaren
