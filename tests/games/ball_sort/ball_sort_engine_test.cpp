/*
 * Checks the ball sort engine: seeded deals (and that water sort deals the same layout from the
 * same seed), one-ball moves and refusals, the 50-move undo history, the move-based score, the
 * solved test and the saved payload. The engines are built either from a seed or from given tubes
 * and a starting move count, and the tests compare tubes, moves and undo state after each call.
 * The payload tests show what fromJson accepts as it stands and what it turns down.
 */
#include "games/ball_sort/logic/ball_sort_engine.h"
#include "games/water_sort/logic/water_sort_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace tolvaren {
namespace {

constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

// The tubes and move count are taken as given, with no seed.
BallSortEngine withTubes(SortTubes tubes, std::int64_t moves = 0, GameDifficulty difficulty = GameDifficulty::easy) {
    BallSortSetup setup;
    setup.initialTubes = std::move(tubes);
    setup.initialMoves = moves;
    return BallSortEngine(difficulty, setup);
}

BallSortEngine seeded(GameDifficulty difficulty, std::int64_t seed) {
    BallSortSetup setup;
    setup.seed = seed;
    return BallSortEngine(difficulty, setup);
}

// Each difficulty's colours appear four times each in the first tubes, the last two tubes are
// empty, every colour lies in 1..colours, and no deal starts solved. The same holds for 1000
// seeds.
TEST(BallSortDealTest, EveryDealHasItsColoursFourTimesInUnsortedTubesAndTwoEmptyOnes) {
    for (GameDifficulty difficulty : kDifficulties) {
        const int colors = TubeSortRules::colorCount(difficulty);
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            const BallSortEngine engine = seeded(difficulty, seed);
            const SortTubes& tubes = engine.tubes();
            EXPECT_EQ(engine.colorCount(), colors);
            ASSERT_EQ(tubes.size(), static_cast<std::size_t>(colors + 2)) << seed;
            std::map<std::int64_t, int> counts;
            for (std::size_t i = 0; i < static_cast<std::size_t>(colors); ++i) {
                ASSERT_EQ(tubes[i].size(), 4u) << seed;
                for (std::int64_t ball : tubes[i]) ++counts[ball];
            }
            EXPECT_TRUE(tubes[tubes.size() - 2].empty() && tubes.back().empty()) << seed;
            ASSERT_EQ(counts.size(), static_cast<std::size_t>(colors)) << seed;
            for (const auto& [color, count] : counts) {
                EXPECT_TRUE(color >= 1 && color <= colors && count == 4) << seed;
            }
            EXPECT_FALSE(engine.isSolved()) << seed;
            // Both games deal alike: one seed, one layout.
            WaterSortSetup water;
            water.seed = seed;
            EXPECT_EQ(WaterSortEngine(difficulty, water).tubes(), tubes) << seed;
        }
    }
}

TEST(BallSortDealTest, OneSeedDealsOneLayoutAndUnseededGamesDiffer) {
    EXPECT_EQ(seeded(GameDifficulty::normal, 5).tubes(), seeded(GameDifficulty::normal, 5).tubes());
    EXPECT_NE(seeded(GameDifficulty::normal, 5).tubes(), seeded(GameDifficulty::normal, 6).tubes());
    int differing = 0;
    for (int i = 0; i < 5; ++i) {
        // Unseeded engines should differ; allowing one equal pair out of five tolerates a rare
        // chance match.
        differing += BallSortEngine(GameDifficulty::expert).tubes() != BallSortEngine(GameDifficulty::expert).tubes();
    }
    EXPECT_GE(differing, 4);
}

struct MoveCase {
    const char* name;
    SortTubes tubes;
    int from;
    int to;
    bool moved;
    SortTubes after;
};

TEST(BallSortEngineTest, AMoveCarriesExactlyOneBallAndRefusalsChangeNothing) {
    // The last element of each tube is its top ball. Tube 3 is full at four, and tube 2 is empty.
    const SortTubes start{{1, 2, 2, 2}, {3, 2}, {}, {1, 1, 1, 1}, {4}};
    // For example, the first case moves only the top 2 of the run of three 2s into the empty tube,
    // leaving {1, 2, 2}. A refused move leaves the tubes and the move count unchanged.
    const MoveCase cases[] = {
        {"one of a run of three into an empty tube", start, 0, 2, true, {{1, 2, 2}, {3, 2}, {2}, {1, 1, 1, 1}, {4}}},
        {"one of a run onto its colour", start, 0, 1, true, {{1, 2, 2}, {3, 2, 2}, {}, {1, 1, 1, 1}, {4}}},
        {"another top colour", start, 4, 1, false, start},
        {"onto a full tube", start, 4, 3, false, start},
        {"from an empty tube", start, 2, 4, false, start},
        {"onto itself", start, 1, 1, false, start},
        {"source out of range", start, 7, 2, false, start},
        {"target out of range", start, 4, -2, false, start},
        {"tube of five takes nothing", {{1, 1, 1, 1, 1}, {1}}, 1, 0, false, {{1, 1, 1, 1, 1}, {1}}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        BallSortEngine engine = withTubes(c.tubes, 5);
        EXPECT_EQ(engine.canMove(c.from, c.to), c.moved);
        EXPECT_EQ(engine.moveBall(c.from, c.to), c.moved);
        EXPECT_EQ(engine.tubes(), c.after);
        // Moves start at 5; only an accepted move adds one and creates something to undo.
        EXPECT_EQ(engine.moves(), c.moved ? 6 : 5);
        EXPECT_EQ(engine.canUndo(), c.moved);
    }
}

TEST(BallSortEngineTest, UndoKeepsTheLast50MovesAndNeverTakesMovesBelowZero) {
    BallSortEngine engine = withTubes({{1}, {}});
    for (int i = 0; i < 51; ++i) {
        // Moves the single ball back and forth, 51 moves in all.
        ASSERT_TRUE(engine.moveBall(i % 2, 1 - i % 2));
    }
    EXPECT_EQ(engine.moves(), 51);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(engine.undo()) << i;
    }
    // The 51st undo is refused because only 50 are kept. The ball is left where the first move put
    // it, and moves never go below that first move.
    EXPECT_FALSE(engine.undo());
    EXPECT_EQ(engine.tubes(), (SortTubes{{}, {1}}));
    EXPECT_EQ(engine.moves(), 1);
}

TEST(BallSortEngineTest, ScoreFollowsTheMovesOnly) {
    struct Case {
        GameDifficulty difficulty;
        std::int64_t moves;
        std::int64_t score;
    };
    // Easy loses 10 per move from 1200 and stops at 880, reached at 32 moves (1200 - 320). Expert
    // goes from 3000 down to 2200, even at the largest move count, so the subtraction never
    // overflows.
    const Case cases[] = {
        {GameDifficulty::easy, 0, 1200},   {GameDifficulty::easy, 10, 1100},
        {GameDifficulty::easy, 31, 890},   {GameDifficulty::easy, 32, 880},
        {GameDifficulty::easy, 900, 880},  {GameDifficulty::normal, 0, 1800},
        {GameDifficulty::expert, 0, 3000}, {GameDifficulty::expert, std::numeric_limits<std::int64_t>::max(), 2200},
        // A saved count below 0 counts as none.
        {GameDifficulty::easy, -1, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        EXPECT_EQ(withTubes({{1}}, c.moves, c.difficulty).calculateScore(), c.score);
    }
}

TEST(BallSortEngineTest, SolvedWhenEveryTubeIsCompleteOrEmpty) {
    // A tube counts only when it is empty or holds exactly four balls of one colour; five of one
    // colour does not count.
    const std::pair<SortTubes, bool> cases[] = {
        {{{1, 1, 1, 1}, {}, {2, 2, 2, 2}}, true},
        {{{1, 1, 1}, {1}}, false},
        {{{1, 1, 1, 1, 1}, {}}, false},
        {{{3, 3, 3, 1}, {}}, false},
    };
    for (const auto& [tubes, solved] : cases) {
        EXPECT_EQ(withTubes(tubes).isSolved(), solved);
    }
}

TEST(BallSortEngineTest, ThePayloadRoundTripsWithNothingToUndo) {
    BallSortEngine engine = seeded(GameDifficulty::expert, 3);
    ASSERT_TRUE(engine.moveBall(0, 10));
    ASSERT_TRUE(engine.moveBall(1, 11));
    const SavedGamePayload payload = engine.toJson();
    std::vector<std::string> keys;
    for (const auto& item : payload.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"difficulty", "tubes", "moves"}));
    EXPECT_EQ(payload["difficulty"], "expert");

    // The payload is dumped and parsed again, so the round trip goes through JSON text. The move
    // count survives it, but the undo history does not.
    const auto restored = BallSortEngine::fromJson(SavedGamePayload::parse(payload.dump()), GameDifficulty::expert);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->tubes(), engine.tubes());
    EXPECT_EQ(restored->moves(), 2);
    EXPECT_FALSE(restored->canUndo());
}

TEST(BallSortEngineTest, FromJsonTakesWhatTheRulesAcceptAsItStands) {
    struct Case {
        const char* text;
        SortTubes tubes;
        std::int64_t moves;
    };
    // The loader keeps tubes as written, without checking their colours or capacity. A missing or
    // null moves counts as 0, and unknown keys are ignored.
    const Case cases[] = {
        {R"({"difficulty":"normal","tubes":[[1,2],[]]})", {{1, 2}, {}}, 0},
        {R"({"difficulty":"normal","tubes":[[1]],"moves":null})", {{1}}, 0},
        // "level" is no member of a ball sort payload, whatever its value.
        {R"({"difficulty":"normal","tubes":[[1]],"moves":2,"level":"x"})", {{1}}, 2},
        {R"({"difficulty":"normal","tubes":[[1,1,1,1,1],[-1,0,7],[]],"moves":3,"level":9})",
         {{1, 1, 1, 1, 1}, {-1, 0, 7}, {}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto engine = BallSortEngine::fromJson(SavedGamePayload::parse(c.text), GameDifficulty::normal);
        ASSERT_TRUE(engine);
        EXPECT_EQ(engine->tubes(), c.tubes);
        EXPECT_EQ(engine->moves(), c.moves);
        EXPECT_FALSE(engine->canUndo());
    }
}

TEST(BallSortEngineTest, FromJsonRefusesPayloadsThatDoNotFit) {
    // In turn: a difficulty that does not match, no difficulty, no tubes, tubes as a string, a
    // string or a boolean ball, moves as a string, moves as a huge float, and null.
    const char* cases[] = {
        R"({"difficulty":"hard","tubes":[[1]],"moves":0})",
        R"({"tubes":[[1]],"moves":0})",
        R"({"difficulty":"normal","moves":0})",
        R"({"difficulty":"normal","tubes":"[[1]]","moves":0})",
        R"({"difficulty":"normal","tubes":[[1,"2"]],"moves":0})",
        R"({"difficulty":"normal","tubes":[[true]],"moves":0})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":"3"})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":1e30})",
        R"(null)",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(BallSortEngine::fromJson(SavedGamePayload::parse(text), GameDifficulty::normal)) << text;
    }
}

}  // namespace
}  // namespace tolvaren
