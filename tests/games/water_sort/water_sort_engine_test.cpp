/*
 * Tests the water sort engine's deal, pours, undo history, move-based score, solved check and JSON
 * save format. Engines come from two helpers: withTubes fixes a tube layout and move count, and
 * seeded fixes a seed so a deal can be reproduced. Most tests are tables with SCOPED_TRACE naming
 * the failing row. The fromJson tests split payloads into those accepted exactly as written, even
 * odd layouts, and those refused outright.
 */
#include "games/water_sort/logic/water_sort_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace tolvaren {
namespace {

// The deal sweep runs through all four difficulties.
constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

// The given tubes replace a dealt layout, and moves starts the counter; the pour table passes 5 so
// that an accepted pour shows up as 6.
WaterSortEngine withTubes(SortTubes tubes, std::int64_t moves = 0, GameDifficulty difficulty = GameDifficulty::easy) {
    WaterSortSetup setup;
    setup.initialTubes = std::move(tubes);
    setup.initialMoves = moves;
    return WaterSortEngine(difficulty, setup);
}

WaterSortEngine seeded(GameDifficulty difficulty, std::int64_t seed) {
    WaterSortSetup setup;
    setup.seed = seed;
    return WaterSortEngine(difficulty, setup);
}

// For each difficulty and seeds 1 to 1000, the first colorCount tubes must each hold four units
// and the last two must be empty. For example, 6 colours give 8 tubes.
TEST(WaterSortDealTest, EveryDealHasItsColoursFourTimesInUnsortedTubesAndTwoEmptyOnes) {
    for (GameDifficulty difficulty : kDifficulties) {
        const int colors = TubeSortRules::colorCount(difficulty);
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            const WaterSortEngine engine = seeded(difficulty, seed);
            const SortTubes& tubes = engine.tubes();
            ASSERT_EQ(tubes.size(), static_cast<std::size_t>(colors + 2)) << seed;
            std::map<std::int64_t, int> counts;
            for (std::size_t i = 0; i < static_cast<std::size_t>(colors); ++i) {
                ASSERT_EQ(tubes[i].size(), 4u) << seed;
                for (std::int64_t unit : tubes[i]) ++counts[unit];
            }
            EXPECT_TRUE(tubes[tubes.size() - 2].empty() && tubes.back().empty()) << seed;
            // The counts map must have exactly colorCount keys, each a colour from 1 to colorCount
            // seen four times, so no colour is missing or doubled.
            ASSERT_EQ(counts.size(), static_cast<std::size_t>(colors)) << seed;
            for (const auto& [color, count] : counts) {
                EXPECT_TRUE(color >= 1 && color <= colors && count == 4) << seed;
            }
            // A deal must never start already solved.
            EXPECT_FALSE(engine.isSolved()) << seed;
            EXPECT_EQ(engine.moves(), 0);
            EXPECT_EQ(engine.level(), 1);
            EXPECT_FALSE(engine.canUndo());
        }
    }
}

TEST(WaterSortDealTest, OneSeedDealsOneLayoutAndUnseededGamesDiffer) {
    EXPECT_EQ(seeded(GameDifficulty::hard, 42).tubes(), seeded(GameDifficulty::hard, 42).tubes());
    EXPECT_NE(seeded(GameDifficulty::hard, 42).tubes(), seeded(GameDifficulty::hard, 43).tubes());
    EXPECT_EQ(seeded(GameDifficulty::easy, -7).tubes(), seeded(GameDifficulty::easy, -7).tubes());
    int differing = 0;
    for (int i = 0; i < 5; ++i) {
        // The bool comparison adds 0 or 1. Requiring 4 of 5 unseeded pairs to differ allows one
        // pair to match by chance.
        differing += WaterSortEngine(GameDifficulty::expert).tubes() != WaterSortEngine(GameDifficulty::expert).tubes();
    }
    EXPECT_GE(differing, 4);
}

// moved is the number of units the pour should move, with 0 meaning refused; after is the layout
// expected afterwards.
struct PourCase {
    const char* name;
    SortTubes tubes;
    int from;
    int to;
    int moved;
    SortTubes after;
};

TEST(WaterSortEngineTest, PoursMoveTheTopRunWhileItFitsAndRefusalsChangeNothing) {
    // The last element of each tube is its top, and a tube holds four. Tube 0's top run is three
    // 2s. Tube 1 {3,3,2} has one free place, so pouring 0 into 1 moves just one 2. Tube 3 is full
    // and tube 2 is empty.
    const SortTubes start{{1, 2, 2, 2}, {3, 3, 2}, {}, {1, 1, 1, 1}, {4}};
    // In the tube-of-five rows, a five-unit source gives its top run only until the target holds
    // four: {1} takes three and becomes {1,1,1,1}, leaving {1,1}. A five-unit target counts as
    // full.
    const PourCase cases[] = {
        {"partial pour: one free place", start, 0, 1, 1, {{1, 2, 2}, {3, 3, 2, 2}, {}, {1, 1, 1, 1}, {4}}},
        {"whole run into an empty tube", start, 0, 2, 3, {{1}, {3, 3, 2}, {2, 2, 2}, {1, 1, 1, 1}, {4}}},
        {"shorter run onto its colour", start, 1, 0, 0, start},  // target full
        {"run of one onto its colour", {{2}, {3, 2}, {}}, 1, 0, 1, {{2, 2}, {3}, {}}},
        {"another top colour", start, 4, 1, 0, start},
        {"onto a full tube", start, 4, 3, 0, start},
        {"from an empty tube", start, 2, 4, 0, start},
        {"onto itself", start, 1, 1, 0, start},
        {"source out of range", start, -1, 2, 0, start},
        {"target out of range", start, 4, 5, 0, start},
        {"tube of five takes nothing", {{1, 1, 1, 1, 1}, {1}}, 1, 0, 0, {{1, 1, 1, 1, 1}, {1}}},
        {"tube of five gives its top", {{1, 1, 1, 1, 1}, {1}}, 0, 1, 3, {{1, 1}, {1, 1, 1, 1}}},
    };
    for (const PourCase& c : cases) {
        SCOPED_TRACE(c.name);
        WaterSortEngine engine = withTubes(c.tubes, 5);
        EXPECT_EQ(engine.canPour(c.from, c.to), c.moved > 0);
        EXPECT_EQ(engine.pour(c.from, c.to), c.moved);
        EXPECT_EQ(engine.tubes(), c.after);
        // Only an accepted pour moves the counter from 5 to 6 and creates an undo step; a refusal
        // leaves both unchanged.
        EXPECT_EQ(engine.moves(), c.moved > 0 ? 6 : 5);
        EXPECT_EQ(engine.canUndo(), c.moved > 0);
    }
}

TEST(WaterSortEngineTest, UndoKeepsTheLast40PoursAndNeverTakesMovesBelowZero) {
    // One unit is poured back and forth 41 times, ending in tube 1 because the count is odd. The
    // history holds 40 pours, so the 41st undo fails and the state returns to just after the first
    // pour: {{}, {1}} with 1 move.
    WaterSortEngine engine = withTubes({{1}, {}});
    for (int i = 0; i < 41; ++i) {
        ASSERT_EQ(engine.pour(i % 2, 1 - i % 2), 1);
    }
    EXPECT_EQ(engine.moves(), 41);
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(engine.undo()) << i;
    }
    EXPECT_FALSE(engine.undo());
    EXPECT_FALSE(engine.canUndo());
    EXPECT_EQ(engine.tubes(), (SortTubes{{}, {1}}));
    EXPECT_EQ(engine.moves(), 1);

    // An undo brings moves back to 0, and the next pour counts 1, not 2.
    WaterSortEngine restored = withTubes({{1}, {}}, 0);
    restored.pour(0, 1);
    restored.undo();
    restored.pour(0, 1);
    EXPECT_EQ(restored.moves(), 1);
}

TEST(WaterSortEngineTest, ScoreFollowsTheMovesOnly) {
    struct Case {
        GameDifficulty difficulty;
        std::int64_t moves;
        std::int64_t score;
    };
    // Reading the table: easy starts at 1360 and loses 15 per move, so 10 moves give 1210, until
    // it reaches 1000 at move 24. Normal starts at 2040 and expert at 3400. Expert bottoms out at
    // 2500 even at the largest int64 count, and a negative count scores like zero moves.
    const Case cases[] = {
        {GameDifficulty::easy, 0, 1360},        {GameDifficulty::easy, 10, 1210},
        {GameDifficulty::easy, 23, 1015},       {GameDifficulty::easy, 24, 1000},
        {GameDifficulty::easy, 500, 1000},      {GameDifficulty::normal, 0, 2040},
        {GameDifficulty::hard, 48, 2000},       {GameDifficulty::expert, 0, 3400},
        {GameDifficulty::expert, std::numeric_limits<std::int64_t>::max(), 2500},
        // A saved count below 0 counts as none.
        {GameDifficulty::easy, -40, 1360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        EXPECT_EQ(withTubes({{1}}, c.moves, c.difficulty).calculateScore(), c.score);
    }
}

TEST(WaterSortEngineTest, SolvedWhenEveryTubeIsCompleteOrEmpty) {
    // A tube counts as done only when it is empty or holds exactly four of one value. Five equal
    // units is not solved, and any integer works as a colour, negatives included.
    const std::pair<SortTubes, bool> cases[] = {
        {{{1, 1, 1, 1}, {}, {2, 2, 2, 2}}, true},
        {{{}, {}}, true},
        {{{1, 1, 1}, {1}}, false},
        {{{1, 1, 1, 1, 1}, {}}, false},
        {{{2, 2, 2, 1}, {}}, false},
        {{{-1, -1, -1, -1}, {7, 7, 7, 7}}, true},
    };
    for (const auto& [tubes, solved] : cases) {
        EXPECT_EQ(withTubes(tubes).isSolved(), solved);
    }
}

TEST(WaterSortEngineTest, ThePayloadRoundTripsWithNothingToUndo) {
    WaterSortEngine engine = seeded(GameDifficulty::hard, 9);
    // The loop tries each tube into tubes 8 and 9 until at least one move is made; refused pours
    // change nothing, so only the resulting count matters.
    for (int from = 0; from < 10 && engine.moves() < 3; ++from) {
        engine.pour(from, 8);
        engine.pour(from, 9);
    }
    ASSERT_GT(engine.moves(), 0);
    const SavedGamePayload payload = engine.toJson();
    std::vector<std::string> keys;
    for (const auto& item : payload.items()) keys.push_back(item.key());
    // The check compares keys in order, so the payload must keep the order in which they were
    // written.
    EXPECT_EQ(keys, (std::vector<std::string>{"difficulty", "tubes", "moves", "level"}));
    EXPECT_EQ(payload["difficulty"], "hard");
    EXPECT_EQ(payload["level"], 1);

    // The payload goes through text with dump and parse before restoring. The restored game
    // matches the tubes, moves and score but starts with no undo history.
    const auto restored = WaterSortEngine::fromJson(SavedGamePayload::parse(payload.dump()), GameDifficulty::hard);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->tubes(), engine.tubes());
    EXPECT_EQ(restored->moves(), engine.moves());
    EXPECT_EQ(restored->level(), 1);
    EXPECT_FALSE(restored->canUndo());
    EXPECT_EQ(restored->calculateScore(), engine.calculateScore());
}

TEST(WaterSortEngineTest, FromJsonTakesWhatTheRulesAcceptAsItStands) {
    struct Case {
        const char* text;
        SortTubes tubes;
        std::int64_t moves;
        std::int64_t level;
    };
    // A missing or null moves defaults to 0 and a missing or null level to 1. Odd layouts, such as
    // a five-unit tube, colours 0 and -1, or no tubes at all, are taken unchanged.
    const Case cases[] = {
        {R"({"difficulty":"normal","tubes":[[1,2],[]]})", {{1, 2}, {}}, 0, 1},
        {R"({"difficulty":"normal","tubes":[[1]],"moves":null,"level":null})", {{1}}, 0, 1},
        {R"({"difficulty":"normal","tubes":[[1,1,1,1,1],[-1,0,7],[],[],[]],"moves":3,"level":4})",
         {{1, 1, 1, 1, 1}, {-1, 0, 7}, {}, {}, {}}, 3, 4},
        {R"({"difficulty":"normal","tubes":[],"moves":0})", {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto engine = WaterSortEngine::fromJson(SavedGamePayload::parse(c.text), GameDifficulty::normal);
        ASSERT_TRUE(engine);
        EXPECT_EQ(engine->tubes(), c.tubes);
        EXPECT_EQ(engine->moves(), c.moves);
        EXPECT_EQ(engine->level(), c.level);
        EXPECT_FALSE(engine->canUndo());
    }
}

TEST(WaterSortEngineTest, FromJsonRefusesPayloadsThatDoNotFit) {
    // Each of these is refused: a difficulty other than the one requested or none at all, missing
    // tubes, tubes that are not a list of lists, non-integer units, string moves or level, numbers
    // too large for a 64-bit integer, a numeric difficulty, and roots that are not objects.
    const char* cases[] = {
        R"({"difficulty":"hard","tubes":[[1]],"moves":0,"level":1})",
        R"({"tubes":[[1]],"moves":0,"level":1})",
        R"({"difficulty":"normal","moves":0,"level":1})",
        R"({"difficulty":"normal","tubes":{"0":[1]},"moves":0})",
        R"({"difficulty":"normal","tubes":[1,2],"moves":0})",
        R"({"difficulty":"normal","tubes":[[1,"2"]],"moves":0})",
        R"({"difficulty":"normal","tubes":[[1.5]],"moves":0})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":"3"})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":0,"level":"1"})",
        R"({"difficulty":"normal","tubes":[[1]],"moves":18446744073709551616})",
        R"({"difficulty":"normal","tubes":[[99999999999999999999]]})",
        R"({"difficulty":0,"tubes":[[1]]})",
        R"([1,2,3])",
        R"("normal")",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(WaterSortEngine::fromJson(SavedGamePayload::parse(text), GameDifficulty::normal)) << text;
    }
}

}  // namespace
}  // namespace tolvaren
