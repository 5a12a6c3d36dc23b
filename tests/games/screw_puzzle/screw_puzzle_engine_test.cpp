/*
 * Checks the screw puzzle engine against rules worked out by hand: the hole grid and deal per
 * difficulty, the exact order of the seeded shuffles, refused moves, plates falling for 200 each,
 * the clearing bonus, a 30-step undo stack, and that every deal can be cleared. The helpers read
 * holes and plates from the engine. seedWhere finds a seed whose deal has a wanted layout. The
 * test then builds a fresh engine from that seed, which works because a deal depends only on
 * difficulty and seed. Move lists come from screw_puzzle_solver.h, which tracks bolts and fallen
 * plates on its own rather than asking the engine.
 */
#include "games/screw_puzzle/logic/screw_puzzle_engine.h"

#include "screw_puzzle_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace tolvaren {
namespace {

using testing::BoltMove;
using testing::plateByPlateSolution;

// Every test that loops over kAll covers all four difficulties.
constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};
// Seeds per difficulty in EveryDealCanBeCleared, so 4 × 1000 = 4000 deals in all.
constexpr int kSeeds = 1000;

// Counts holes whose hasBolt is set. In a fresh deal this equals usedHoles().size(), since bolts
// sit exactly in the holes plates use.
int boltCount(const ScrewPuzzleEngine& engine) {
    const auto& holes = engine.holes();
    return static_cast<int>(std::count_if(holes.begin(), holes.end(), [](const ScrewHole& h) { return h.hasBolt; }));
}

// A set, so a hole shared by two plates counts once; platesDisjoint depends on that.
std::set<int> usedHoles(const ScrewPuzzleEngine& engine) {
    std::set<int> used;
    for (const ScrewPlate& plate : engine.plates()) used.insert(plate.holeIds.begin(), plate.holeIds.end());
    return used;
}

// The first empty holes that no plate uses.
std::vector<int> unusedHoles(const ScrewPuzzleEngine& engine) {
    const std::set<int> used = usedHoles(engine);
    std::vector<int> out;
    for (const ScrewHole& hole : engine.holes()) {
        // Results follow engine.holes() order, so ascending ids. In a fresh deal these holes have
        // no bolts. Callers index [0] to [2], which is safe because every deal keeps at least
        // three empty holes.
        if (!used.count(hole.id)) out.push_back(hole.id);
    }
    return out;
}

// The first seed whose deal passes the test.
std::int64_t seedWhere(GameDifficulty difficulty, const std::function<bool(const ScrewPuzzleEngine&)>& wanted) {
    // Builds a fresh engine for each seed from 0 to 9999 and returns the first one the predicate
    // accepts. If none does, it records a non-fatal failure and falls back to seed 0.
    for (std::int64_t seed = 0; seed < 10000; ++seed) {
        if (wanted(ScrewPuzzleEngine(difficulty, seed))) return seed;
    }
    ADD_FAILURE() << "no such deal";
    return 0;
}

bool platesDisjoint(const ScrewPuzzleEngine& engine) {
    // Plates are disjoint when the distinct holes number two per plate. For example, easy's 3
    // plates need 6 distinct holes; one shared hole would give 5.
    return static_cast<int>(usedHoles(engine).size()) == 2 * static_cast<int>(engine.plates().size());
}

TEST(ScrewPuzzleEngineTest, DifficultyRowsAndHoleGrids) {
    struct Expected {
        GameDifficulty difficulty;
        int plates, columns, holes, maxBolts;
    };
    // Holes are 3 rows × columns, so 9 for easy and 12 for the others. maxBolts is min(2 × plates,
    // holes − 3): easy min(6, 6) = 6, normal min(8, 9) = 8, and hard and expert both give 9.
    for (const Expected& e : {Expected{GameDifficulty::easy, 3, 3, 9, 6}, Expected{GameDifficulty::normal, 4, 4, 12, 8},
                              Expected{GameDifficulty::hard, 5, 4, 12, 9},
                              Expected{GameDifficulty::expert, 6, 4, 12, 9}}) {
        SCOPED_TRACE(e.holes);
        const ScrewPuzzleEngine engine(e.difficulty, 11);
        EXPECT_EQ(engine.columns(), e.columns);
        ASSERT_EQ(static_cast<int>(engine.holes().size()), e.holes);
        EXPECT_EQ(static_cast<int>(engine.plates().size()), e.plates);
        EXPECT_EQ(engine.remainingPlates(), e.plates);
        for (const ScrewHole& hole : engine.holes()) {
            // Ids run row by row, so id = row × columns + column.
            const int row = hole.id / e.columns;
            const int column = hole.id % e.columns;
            // Coordinates are cell centres scaled to 0–1: x over the columns and y over the three
            // rows.
            EXPECT_DOUBLE_EQ(hole.x, (column + 0.5) / e.columns);
            EXPECT_DOUBLE_EQ(hole.y, (row + 0.5) / 3);
        }
        // At least one plate stands, and it has two holes with bolts.
        EXPECT_GE(boltCount(engine), 2);
        EXPECT_LE(boltCount(engine), e.maxBolts);
        EXPECT_EQ(engine.score(), 0);
        EXPECT_EQ(engine.moves(), 0);
        EXPECT_FALSE(engine.canUndo());
    }
    // Hole (1, 2) of the normal grid is id 6 at (0.625, 0.5).
    const ScrewHole hole = ScrewPuzzleEngine(GameDifficulty::normal, 1).holes()[6];
    EXPECT_DOUBLE_EQ(hole.x, 0.625);
    EXPECT_DOUBLE_EQ(hole.y, 0.5);
}

// One shuffle of the hole ids, then one shuffle of the pool per plate.
TEST(ScrewPuzzleEngineTest, TheDealFollowsTheShufflesInOrder) {
    for (const GameDifficulty difficulty : kAll) {
        for (std::int64_t seed : {3, 77, 20261216}) {
            const ScrewPuzzleRow row = ScrewPuzzleRow::forDifficulty(difficulty);
            const int holes = 3 * row.columns;
            // The test keeps its own generator with the same seed and repeats the engine's draws
            // in order; any extra or missing draw in the engine would shift every later plate.
            SeededRandom draws(static_cast<std::uint64_t>(seed));
            std::vector<int> ids(static_cast<std::size_t>(holes));
            for (int i = 0; i < holes; ++i) ids[static_cast<std::size_t>(i)] = i;
            draws.shuffle(ids);
            // Only the first max(4, holes − 3) shuffled ids form the pool: 6 of 9 on easy, 9 of 12
            // otherwise. Holes outside the pool never carry a plate.
            ids.resize(static_cast<std::size_t>(std::max(4, holes - 3)));
            const ScrewPuzzleEngine engine(difficulty, seed);
            for (int p = 0; p < row.plates; ++p) {
                // Every plate reshuffles a fresh copy of the whole pool and takes its first two
                // entries in ascending order. Because plates draw independently, two of them can
                // share a hole.
                std::vector<int> pool = ids;
                draws.shuffle(pool);
                const ScrewPlate& plate = engine.plates()[static_cast<std::size_t>(p)];
                EXPECT_EQ(plate.id, p);
                // Colours repeat every six plates.
                EXPECT_EQ(plate.colorIndex, p % 6);
                EXPECT_EQ(plate.holeIds, (std::array<int, 2>{std::min(pool[0], pool[1]), std::max(pool[0], pool[1])}));
                EXPECT_FALSE(plate.fallen);
            }
        }
        // Two engines built with the same difficulty and seed must deal identical holes and
        // plates.
        EXPECT_EQ(ScrewPuzzleEngine(difficulty, 5).holes(), ScrewPuzzleEngine(difficulty, 5).holes());
        EXPECT_EQ(ScrewPuzzleEngine(difficulty, 5).plates(), ScrewPuzzleEngine(difficulty, 5).plates());
    }
}

TEST(ScrewPuzzleEngineTest, RefusedMovesChangeNothing) {
    ScrewPuzzleEngine engine(GameDifficulty::normal, 9);
    // The two lowest used holes; both carry bolts in a fresh deal.
    const int bolt = *usedHoles(engine).begin();
    const int otherBolt = *std::next(usedHoles(engine).begin());
    const int empty = unusedHoles(engine)[0];
    const int otherEmpty = unusedHoles(engine)[1];
    const struct {
        const char* what;
        int from, to;
    } refused[] = {
        {"onto a hole with a bolt", bolt, otherBolt}, {"from an empty hole", empty, otherEmpty},
        {"onto itself", bolt, bolt},                  {"from outside the board", -1, empty},
        {"to outside the board", bolt, 12},
    };
    const auto holes = engine.holes();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(engine.canMoveBolt(c.from, c.to));
        // A refused move reports not moved, nothing dropped and not won.
        EXPECT_EQ(engine.moveBolt(c.from, c.to), (ScrewMoveResult{false, 0, false}));
        EXPECT_EQ(engine.holes(), holes);
        EXPECT_EQ(engine.moves(), 0);
        EXPECT_FALSE(engine.canUndo());
    }
    // The same bolt may go to an empty hole, so each refusal came from the case itself and not
    // from the bolt.
    EXPECT_TRUE(engine.canMoveBolt(bolt, empty));
}

TEST(ScrewPuzzleEngineTest, APlateFallsWhenItsSecondHoleEmpties) {
    // With disjoint plates, emptying plate 0's two holes can affect no other plate.
    const std::int64_t seed = seedWhere(GameDifficulty::easy, platesDisjoint);
    ScrewPuzzleEngine engine(GameDifficulty::easy, seed);
    const ScrewPlate plate = engine.plates()[0];
    const std::vector<int> free = unusedHoles(engine);
    EXPECT_EQ(engine.moveBolt(plate.holeIds[0], free[0]), (ScrewMoveResult{true, 0, false}));
    EXPECT_EQ(engine.score(), 0);
    // The second emptied hole drops the plate: dropped 1 and score 0 + 200.
    EXPECT_EQ(engine.moveBolt(plate.holeIds[1], free[1]), (ScrewMoveResult{true, 1, false}));
    EXPECT_EQ(engine.score(), 200);
    EXPECT_TRUE(engine.plates()[0].fallen);
    // Easy has 3 plates; 3 − 1 = 2 remain.
    EXPECT_EQ(engine.remainingPlates(), 2);
    // A bolt put back into a fallen plate's hole does not bring it back.
    EXPECT_TRUE(engine.moveBolt(free[0], plate.holeIds[0]).moved);
    EXPECT_TRUE(engine.plates()[0].fallen);
}

// Two plates sharing one hole, their other holes emptied first: the move
// out of the shared hole drops both for 400.
TEST(ScrewPuzzleEngineTest, OneMoveDropsTwoPlatesSharingAHole) {
    struct Pick {
        int shared, ownA, ownB;
    };
    const auto pickOf = [](const ScrewPuzzleEngine& engine) -> std::optional<Pick> {
        const auto& plates = engine.plates();
        for (std::size_t a = 0; a < plates.size(); ++a) {
            for (std::size_t b = a + 1; b < plates.size(); ++b) {
                for (const int h : plates[a].holeIds) {
                    // ownA and ownB are the holes of plates a and b other than h.
                    const int ownA = plates[a].holeIds[0] == h ? plates[a].holeIds[1] : plates[a].holeIds[0];
                    const int ownB = plates[b].holeIds[0] == h ? plates[b].holeIds[1] : plates[b].holeIds[0];
                    const bool sharesH = plates[b].holeIds[0] == h || plates[b].holeIds[1] == h;
                    // Skipped when b does not hang on h, or when both plates use the same two
                    // holes.
                    if (!sharesH || ownA == ownB) continue;
                    // No other plate may hang on these holes.
                    bool alone = true;
                    for (std::size_t c = 0; c < plates.size(); ++c) {
                        if (c == a || c == b) continue;
                        // No third plate may use h, ownA or ownB, so the three moves drop only a
                        // and b.
                        for (const int x : plates[c].holeIds) alone = alone && x != h && x != ownA && x != ownB;
                    }
                    if (alone) return Pick{h, ownA, ownB};
                }
            }
        }
        return std::nullopt;
    };
    const std::int64_t seed = seedWhere(GameDifficulty::normal, [&](const ScrewPuzzleEngine& e) {
        return pickOf(e).has_value();
    });
    ScrewPuzzleEngine engine(GameDifficulty::normal, seed);
    const Pick pick = *pickOf(engine);
    const std::vector<int> free = unusedHoles(engine);
    EXPECT_EQ(engine.moveBolt(pick.ownA, free[0]).dropped, 0);
    EXPECT_EQ(engine.moveBolt(pick.ownB, free[1]).dropped, 0);
    // Emptying the shared hole leaves both plates without bolts, so two drop at once for 2 × 200.
    EXPECT_EQ(engine.moveBolt(pick.shared, free[2]), (ScrewMoveResult{true, 2, false}));
    EXPECT_EQ(engine.score(), 400);
}

TEST(ScrewPuzzleEngineTest, ClearingBonusShrinksWithTheMoves) {
    const std::int64_t seed = seedWhere(GameDifficulty::easy, platesDisjoint);
    {
        ScrewPuzzleEngine engine(GameDifficulty::easy, seed);
        const auto moves = plateByPlateSolution(engine);
        ASSERT_TRUE(moves);
        // Three disjoint plates with two bolts each take six moves.
        ASSERT_EQ(moves->size(), 6u);
        for (std::size_t i = 0; i < moves->size(); ++i) {
            const ScrewMoveResult result = engine.moveBolt((*moves)[i].first, (*moves)[i].second);
            ASSERT_TRUE(result.moved);
            // Only the sixth move reports won.
            EXPECT_EQ(result.won, i + 1 == moves->size());
        }
        // The bonus is max(0, 300 − 10 × moves) = 300 − 60 = 240, added to 3 × 200.
        EXPECT_EQ(engine.score(), 600 + 240);
        EXPECT_TRUE(engine.isWon());
        // Won: nothing more moves.
        const auto& holes = engine.holes();
        // Bolts are moved, never removed, so after the win some hole still has a bolt and some
        // hole is empty.
        const int bolt = std::find_if(holes.begin(), holes.end(), [](const ScrewHole& h) { return h.hasBolt; })->id;
        const int empty = std::find_if(holes.begin(), holes.end(), [](const ScrewHole& h) { return !h.hasBolt; })->id;
        EXPECT_EQ(engine.moveBolt(bolt, empty), (ScrewMoveResult{false, 0, true}));
        // The refused move after the win does not count.
        EXPECT_EQ(engine.moves(), 6);
    }
    {
        // 30 moves back and forth first: the bonus is gone.
        ScrewPuzzleEngine engine(GameDifficulty::easy, seed);
        const int bolt = engine.plates()[0].holeIds[0];
        const int spare = unusedHoles(engine)[0];
        for (int i = 0; i < 15; ++i) {
            // Plate 0's other hole keeps its bolt, so the back-and-forth drops nothing and ends
            // where it began.
            ASSERT_EQ(engine.moveBolt(bolt, spare).dropped, 0);
            ASSERT_EQ(engine.moveBolt(spare, bolt).dropped, 0);
        }
        const auto moves = plateByPlateSolution(engine);
        ASSERT_TRUE(moves);
        for (const BoltMove& move : *moves) ASSERT_TRUE(engine.moveBolt(move.first, move.second).moved);
        EXPECT_EQ(engine.moves(), 36);
        // With 30 + 6 = 36 moves, 300 − 360 is below zero, so the bonus is 0 and only 3 × 200 is
        // left.
        EXPECT_EQ(engine.score(), 600);
    }
}

TEST(ScrewPuzzleEngineTest, ThirtyOneMovesThenThirtyUndos) {
    ScrewPuzzleEngine engine(GameDifficulty::normal, 4);
    const int bolt = *usedHoles(engine).begin();
    const std::vector<int> spare = unusedHoles(engine);
    const auto start = engine.holes();
    int at = bolt;
    for (int i = 0; i < 31; ++i) {
        // The bolt goes to spare[0] first and then alternates between the two spare holes, so
        // every step is a legal move.
        const int to = at == spare[0] ? spare[1] : spare[0];
        ASSERT_TRUE(engine.moveBolt(at, to).moved);
        at = to;
    }
    EXPECT_EQ(engine.moves(), 31);
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(engine.undo()) << i;
        EXPECT_EQ(engine.moves(), 30 - i);
    }
    EXPECT_FALSE(engine.canUndo());
    EXPECT_FALSE(engine.undo());
    EXPECT_EQ(engine.moves(), 1);
    // 31 moves but only 30 undos, so the stack holds the last 30 moves and the first one stays.
    EXPECT_NE(engine.holes(), start);  // the first move is beyond the stack
}

TEST(ScrewPuzzleEngineTest, UndoAfterTheClearingMoveBringsThePlateBack) {
    ScrewPuzzleEngine engine(GameDifficulty::hard, 21);
    const auto moves = plateByPlateSolution(engine);
    ASSERT_TRUE(moves);
    // Every move except the final one is played.
    for (std::size_t i = 0; i + 1 < moves->size(); ++i) engine.moveBolt((*moves)[i].first, (*moves)[i].second);
    const std::int64_t before = engine.score();
    const auto holes = engine.holes();
    const auto plates = engine.plates();
    const ScrewMoveResult last = engine.moveBolt(moves->back().first, moves->back().second);
    ASSERT_TRUE(last.won);
    const auto count = static_cast<std::int64_t>(moves->size());
    // The final move adds 200 per plate dropped plus the bonus max(0, 300 − 10 × moves).
    EXPECT_EQ(engine.score(), before + 200 * last.dropped + std::max<std::int64_t>(0, 300 - 10 * count));
    ASSERT_TRUE(engine.undo());
    // A single undo takes back both the plate points and the bonus.
    EXPECT_EQ(engine.score(), before);
    EXPECT_EQ(engine.holes(), holes);
    EXPECT_EQ(engine.plates(), plates);
    EXPECT_EQ(engine.moves(), count - 1);
    EXPECT_FALSE(engine.isWon());
    EXPECT_GE(engine.remainingPlates(), 1);
    // Replaying the same move wins again, so undo fully restored the state just before the win.
    EXPECT_TRUE(engine.moveBolt(moves->back().first, moves->back().second).won);
}

// Over 1,000 seeds at every difficulty: two distinct ascending holes per
// plate, bolts exactly in the used holes, at least three empty holes; the
// plate-by-plate solver clears the deal for 200 a plate plus the bonus.
// A breadth-first search over all states agrees that the deal can be
// cleared and needs no more moves than the solver used.
TEST(ScrewPuzzleEngineTest, EveryDealCanBeCleared) {
    for (const GameDifficulty difficulty : kAll) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << static_cast<int>(difficulty) << " seed " << seed);
            ScrewPuzzleEngine engine(difficulty, seed);
            const std::set<int> used = usedHoles(engine);
            for (const ScrewPlate& plate : engine.plates()) {
                ASSERT_LT(plate.holeIds[0], plate.holeIds[1]);
            }
            // Every hole used by a plate has a bolt and every other hole is empty.
            for (const ScrewHole& hole : engine.holes()) ASSERT_EQ(hole.hasBolt, used.count(hole.id) == 1);
            ASSERT_GE(static_cast<int>(engine.holes().size()) - boltCount(engine), 3);

            const auto moves = plateByPlateSolution(engine);
            ASSERT_TRUE(moves);
            // The breadth-first search allocates 2^(16 + plates) depth entries (4,194,304 for
            // expert's 6 plates), so only the first 50 seeds of each difficulty pay for it.
            if (seed < 50) {
                const auto fewest = testing::fewestClearingMoves(engine);
                ASSERT_TRUE(fewest);
                ASSERT_LE(*fewest, static_cast<int>(moves->size()));
            }
            for (const BoltMove& move : *moves) ASSERT_TRUE(engine.moveBolt(move.first, move.second).moved);
            ASSERT_TRUE(engine.isWon());
            const auto plates = static_cast<std::int64_t>(engine.plates().size());
            const auto count = static_cast<std::int64_t>(moves->size());
            // For example, expert with 6 plates cleared in 12 moves scores 1200 + 180.
            ASSERT_EQ(engine.score(), 200 * plates + std::max<std::int64_t>(0, 300 - 10 * count));
        }
    }
}

}  // namespace
}  // namespace tolvaren
