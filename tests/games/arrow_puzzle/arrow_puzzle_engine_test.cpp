/*
 * Checks the arrow puzzle engine through its public calls: the size and mistake limit for each
 * difficulty, what one tap does, the loss limits, the hint order, seeded board generation and the
 * saved-game JSON. Most tests build an engine from a hand-written row-major grid of optional
 * directions through an ArrowPuzzleSetup, then drive it with tap and findHint and compare the
 * result flags, score, mistakes and remaining arrows. Generated boards are checked over many seeds
 * by clearing them with hints alone. The saved-game tests check both which payloads fromJson
 * accepts and which it turns down.
 */
#include "games/arrow_puzzle/logic/arrow_puzzle_engine.h"

#include "games/common/rules/json_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Grid = std::vector<ArrowCell>;
// Short aliases let a 4 x 4 grid literal read as four rows of four, with `_` as an empty cell.
constexpr auto U = GameDirection::up;
constexpr auto D = GameDirection::down;
constexpr auto L = GameDirection::left;
constexpr auto R = GameDirection::right;
constexpr ArrowCell _ = std::nullopt;

// Every difficulty, for the tests that loop over all of them.
constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};

// The third setup field is the score, so the engine starts at 0 points; only the mistake count can
// be preset here.
ArrowPuzzleEngine engineWith(Grid grid, GameDifficulty difficulty = GameDifficulty::easy, std::int64_t mistakes = 0) {
    return ArrowPuzzleEngine(difficulty, ArrowPuzzleSetup{1, std::move(grid), 0, mistakes});
}

// A 7 x 7 grid of empty cells with the given cells set.
Grid expertGrid(std::initializer_list<std::pair<int, ArrowCell>> cells) {
    // Index 49 is 7 x 7 in row-major order, so index 3 is row 0, column 3, and index 7 would start
    // row 1.
    Grid grid(49, _);
    for (const auto& [index, cell] : cells) grid[static_cast<std::size_t>(index)] = cell;
    return grid;
}

// Checks both the static row table and that an engine built at that difficulty reports the same
// size and mistake limit. Only expert has a low limit of 3; the others use 999.
TEST(ArrowPuzzleRowTest, DifficultyRows) {
    struct Expected {
        GameDifficulty difficulty;
        int size, maxMistakes;
    };
    for (const Expected& e : {Expected{GameDifficulty::easy, 4, 999}, Expected{GameDifficulty::normal, 5, 999},
                              Expected{GameDifficulty::hard, 6, 999}, Expected{GameDifficulty::expert, 7, 3}}) {
        const ArrowPuzzleRow row = ArrowPuzzleRow::forDifficulty(e.difficulty);
        EXPECT_EQ(row.size, e.size);
        EXPECT_EQ(row.maxMistakes, e.maxMistakes);
        const ArrowPuzzleEngine engine(e.difficulty, ArrowPuzzleSetup{3});
        EXPECT_EQ(engine.size(), e.size);
        EXPECT_EQ(engine.maxMistakes(), e.maxMistakes);
    }
}

// One tap on a fresh easy engine: the grid, the tapped cell and the expected result flags, score
// and mistakes afterwards.
struct TapCase {
    const char* name;
    Grid grid;  // 4 x 4
    int row, column;
    // The flags are, in order: cleared, blocked (a counted mistake), won and lost, as the cases
    // below use them.
    ArrowTapResult result;
    std::int64_t score, mistakes;
};

// Lets gtest name a failing case by its text instead of dumping the struct's bytes.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class ArrowPuzzleTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(ArrowPuzzleTapTest, ClearsOrCountsAMistake) {
    const TapCase& c = GetParam();
    ArrowPuzzleEngine engine = engineWith(c.grid);
    // Taken before the tap so the last check can prove a clear removes exactly one arrow and a
    // failed tap removes none.
    const int before = engine.remainingCount();
    EXPECT_EQ(engine.canClear(c.row, c.column), c.result.cleared);
    EXPECT_EQ(engine.tap(c.row, c.column), c.result);
    EXPECT_EQ(engine.score(), c.score);
    EXPECT_EQ(engine.mistakes(), c.mistakes);
    EXPECT_EQ(engine.remainingCount(), before - (c.result.cleared ? 1 : 0));
    if (c.result.cleared) {
        EXPECT_FALSE(engine.cellAt(c.row, c.column));
    }
}

// Example: in "blocked beyond an empty cell" the right arrow at (0,0) passes the empty (0,1) and
// meets the left arrow at (0,2). That is a mistake, with no points. A clear is worth 25 and wins
// when it takes the board's only arrow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowPuzzleTapTest,
    ::testing::Values(
        TapCase{"top row pointing up leaves", {U, R, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, 0, 0,
                {true, false, false, false}, 25, 0},
        TapCase{"blocked beyond an empty cell", {R, _, L, _, _, _, _, _, _, _, _, _, _, _, _, _}, 0, 0,
                {false, true, false, false}, 0, 1},
        TapCase{"empty cells never block", {_, _, _, _, _, _, _, _, _, _, _, _, R, _, _, _, }, 3, 0,
                {true, false, true, false}, 25, 0},
        TapCase{"down over empty cells", {D, _, _, _, _, _, _, _, _, _, _, _, _, _, _, U}, 0, 0,
                {true, false, false, false}, 25, 0},
        TapCase{"left is blocked by an arrow on the edge", {_, _, _, _, D, _, L, _, _, _, _, _, _, _, _, _}, 1, 2,
                {false, true, false, false}, 0, 1},
        TapCase{"an empty cell does nothing", {U, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, 2, 2,
                {false, false, false, false}, 0, 0},
        TapCase{"the last arrow wins", {_, _, _, _, _, _, _, _, _, _, _, L, _, _, _, _}, 2, 3,
                {true, false, true, false}, 25, 0}));

// (0,0) points right along row 0 into the up arrow at (0,3), so every tap on it is blocked.
TEST(ArrowPuzzleEngineTest, ExpertLosesAtTheThirdBlockedTapAndThenChangesNothing) {
    ArrowPuzzleEngine engine = engineWith(expertGrid({{0, R}, {3, U}}), GameDifficulty::expert);
    EXPECT_EQ(engine.tap(0, 0), (ArrowTapResult{false, true, false, false}));
    EXPECT_EQ(engine.tap(0, 0), (ArrowTapResult{false, true, false, false}));
    // The third blocked tap reaches expert's limit of 3 and sets the lost flag along with blocked.
    EXPECT_EQ(engine.tap(0, 0), (ArrowTapResult{false, true, false, true}));
    EXPECT_EQ(engine.mistakes(), 3);
    // (0,3) points up off the top edge and would clear in play, but once lost every tap reports
    // only lost and changes nothing.
    EXPECT_EQ(engine.tap(0, 3), (ArrowTapResult{false, false, false, true}));
    EXPECT_EQ(engine.tap(0, 0), (ArrowTapResult{false, false, false, true}));
    EXPECT_EQ(engine.mistakes(), 3);
    EXPECT_EQ(engine.remainingCount(), 2);
    EXPECT_EQ(engine.score(), 0);
}

// The right arrow at (0,0) is blocked by the up arrow in the top-right corner (0, n-1), which
// itself is free.
TEST(ArrowPuzzleEngineTest, OtherDifficultiesLoseOnlyAtThe999thMistake) {
    for (const GameDifficulty difficulty : {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard}) {
        const int n = ArrowPuzzleRow::forDifficulty(difficulty).size;
        Grid grid(static_cast<std::size_t>(n * n), _);
        grid[0] = R;
        grid[static_cast<std::size_t>(n - 1)] = U;
        ArrowPuzzleEngine engine(difficulty, ArrowPuzzleSetup{1, grid});
        // Taps 1 to 998 are plain mistakes; the 999th, just below, reaches the limit and sets
        // lost.
        for (int i = 1; i < 999; ++i) ASSERT_EQ(engine.tap(0, 0), (ArrowTapResult{false, true, false, false})) << i;
        EXPECT_EQ(engine.tap(0, 0), (ArrowTapResult{false, true, false, true}));
        EXPECT_EQ(engine.tap(0, n - 1), (ArrowTapResult{false, false, false, true}));
    }
}

// With no arrows the board already counts as won. A tap sets only the won flag, adds no mistake,
// and no hint exists.
TEST(ArrowPuzzleEngineTest, AnEmptyBoardAnswersWonAndChangesNothing) {
    ArrowPuzzleEngine engine = engineWith(Grid(16, _));
    EXPECT_TRUE(engine.isWon());
    EXPECT_EQ(engine.tap(0, 0), (ArrowTapResult{false, false, true, false}));
    EXPECT_FALSE(engine.findHint());
    EXPECT_EQ(engine.mistakes(), 0);
}

// findHint scans row-major and returns the first arrow whose path to the edge is empty.
TEST(ArrowPuzzleEngineTest, TheHintIsTheFirstFreeArrowInRowMajorOrder) {
    // (0,0) points right into (0,1), (0,1) down into (2,1); (1,3) and (2,1) are free.
    ArrowPuzzleEngine engine = engineWith({R, D, _, _, _, _, _, R, _, L, _, _, _, _, _, _});
    EXPECT_EQ(engine.findHint(), std::make_pair(1, 3));
    EXPECT_EQ(engine.findHint(), std::make_pair(1, 3));  // asking again shows the same cell
    engine.tap(1, 3);
    // Once (1,3) is gone, (0,0) and (0,1) are still blocked by each other and by (2,1), so the
    // next free cell in row-major order is (2,1).
    EXPECT_EQ(engine.findHint(), std::make_pair(2, 1));
}

// Every generated board clears by hints alone, without a mistake.
TEST(ArrowPuzzleEngineTest, HintsClearEveryGeneratedBoard) {
    // 4 difficulties times 1000 seeds. Each step taps the hinted cell, so a board that needs any
    // other order, or has no free arrow, fails at the ASSERT.
    for (const GameDifficulty difficulty : kAll) {
        for (std::int64_t seed = 0; seed < 1000; ++seed) {
            ArrowPuzzleEngine engine(difficulty, ArrowPuzzleSetup{seed});
            const int arrows = engine.remainingCount();
            ASSERT_GE(arrows, 1);
            ASSERT_EQ(static_cast<int>(engine.grid().size()), engine.size() * engine.size());
            // Keeps the final tap's result so it can be checked that the last clear itself reports
            // the win.
            ArrowTapResult last;
            for (int step = 0; step < arrows; ++step) {
                const auto hint = engine.findHint();
                ASSERT_TRUE(hint) << gameDifficultyName(difficulty) << " seed " << seed;
                last = engine.tap(hint->first, hint->second);
                ASSERT_TRUE(last.cleared);
            }
            EXPECT_TRUE(last.won);
            EXPECT_TRUE(engine.isWon());
            EXPECT_FALSE(engine.findHint());
            // Only clears score, at 25 each, so a faultless run scores exactly 25 per arrow.
            EXPECT_EQ(engine.score(), 25 * arrows);
            EXPECT_EQ(engine.mistakes(), 0);
        }
    }
}

// Generation depends only on the difficulty and the seed: one seed gives equal grids, and
// neighbouring seeds 42 and 43 give different ones.
TEST(ArrowPuzzleEngineTest, TheSameSeedGivesTheSameBoard) {
    for (const GameDifficulty difficulty : kAll) {
        EXPECT_EQ(ArrowPuzzleEngine(difficulty, {42}).grid(), ArrowPuzzleEngine(difficulty, {42}).grid());
        EXPECT_NE(ArrowPuzzleEngine(difficulty, {42}).grid(), ArrowPuzzleEngine(difficulty, {43}).grid());
    }
}

// The first cell of the shuffled order always gets an arrow, drawn among
// all four directions of an empty board.
TEST(ArrowPuzzleEngineTest, TheFirstShuffledCellTakesTheFirstArrow) {
    // Replays the generator's first draws by hand: a shuffle of the 16 easy cell indexes, then one
    // draw of 4 for a direction. This only matches if the engine takes its draws from SeededRandom
    // in that same order.
    for (std::int64_t seed : {1, 5, 77}) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        std::vector<int> order(16);
        for (int i = 0; i < 16; ++i) order[static_cast<std::size_t>(i)] = i;
        random.shuffle(order);
        const auto direction = static_cast<GameDirection>(random.nextInt(4));
        const ArrowPuzzleEngine engine(GameDifficulty::easy, {seed});
        EXPECT_EQ(engine.grid()[static_cast<std::size_t>(order[0])], direction);
    }
}

// U (0,0), R (1,1), D (2,2), L (3,1). The down arrow at (2,2) has an empty path below it, and
// after that the right arrow at (1,1) has an empty path to the right. Two clears give 50 points.
TEST(ArrowPuzzleSavedGameTest, RoundTripInOrder) {
    ArrowPuzzleEngine engine = engineWith({U, _, _, _, _, R, _, _, _, _, D, _, _, L, _, _});
    ASSERT_TRUE(engine.tap(2, 2).cleared);
    ASSERT_TRUE(engine.tap(1, 1).cleared);
    const SavedGamePayload payload = engine.toJson();
    std::vector<std::string> keys;
    for (const auto& item : payload.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"difficulty", "grid", "score", "mistakes"}));
    // Directions are written as integers and empty cells as null, with the keys always in the
    // order difficulty, grid, score, mistakes.
    EXPECT_EQ(payload.dump(),
              R"({"difficulty":"easy","grid":[0,null,null,null,null,null,null,null,null,null,null,null,null,2,null,null],"score":50,"mistakes":0})");
    const auto restored = ArrowPuzzleEngine::fromJson(payload, GameDifficulty::easy);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->grid(), engine.grid());
    EXPECT_EQ(restored->score(), 50);
    EXPECT_EQ(restored->remainingCount(), 2);
    // A payload saved at easy is turned down when it is loaded for hard.
    EXPECT_FALSE(ArrowPuzzleEngine::fromJson(payload, GameDifficulty::hard));
}

// 16 cells with four arrows, a valid easy grid reused by the payload cases below.
const std::string kEasyGrid = R"([0,null,null,null,null,3,null,null,null,null,1,null,null,2,null,null])";

TEST(ArrowPuzzleSavedGameTest, LenientPayloadsLoadAsTheyRead) {
    // Score and mistakes missing or null count as 0.
    for (const std::string& tail : {std::string(""), std::string(R"(,"score":null,"mistakes":null)")}) {
        // The first pass leaves both keys out; the second gives them as explicit nulls.
        const auto engine = ArrowPuzzleEngine::fromJson(
            SavedGamePayload::parse(R"({"difficulty":"easy","grid":)" + kEasyGrid + tail + "}"), GameDifficulty::easy);
        ASSERT_TRUE(engine) << tail;
        EXPECT_EQ(engine->score(), 0);
        EXPECT_EQ(engine->mistakes(), 0);
        EXPECT_EQ(engine->remainingCount(), 4);
    }
    // A grid of another length: a new board, the score and mistakes kept.
    auto engine = ArrowPuzzleEngine::fromJson(
        SavedGamePayload::parse(R"({"difficulty":"expert","grid":[0,1],"score":75,"mistakes":2})"),
        GameDifficulty::expert);
    // The loader does not turn a wrong-length grid down: it deals a new 49-cell board but keeps
    // the saved score and mistakes.
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->grid().size(), 49u);
    EXPECT_GE(engine->remainingCount(), 1);
    EXPECT_EQ(engine->score(), 75);
    EXPECT_EQ(engine->mistakes(), 2);
    // Mistakes at the limit: it loads, and taps change nothing.
    engine = ArrowPuzzleEngine::fromJson(
        SavedGamePayload::parse(R"({"difficulty":"expert","grid":[],"score":0,"mistakes":3})"), GameDifficulty::expert);
    // An empty grid again gives a new board, so a hint exists. With mistakes already at the limit,
    // the game counts as lost from the start.
    ASSERT_TRUE(engine);
    const auto hint = engine->findHint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(engine->tap(hint->first, hint->second), (ArrowTapResult{false, false, false, true}));
    EXPECT_EQ(engine->mistakes(), 3);
}

TEST(ArrowPuzzleSavedGameTest, SavedCountsBelowZeroAreHeldAtZero) {
    // -5 mistakes go in through the setup, and the payload's score is overwritten with -50 by
    // hand, so fromJson sees negative values.
    SavedGamePayload payload = engineWith(expertGrid({{0, R}, {3, U}}), GameDifficulty::expert, -5).toJson();
    payload["score"] = -50;
    auto engine = ArrowPuzzleEngine::fromJson(payload, GameDifficulty::expert);
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->score(), 0);
    EXPECT_EQ(engine->mistakes(), 0);
    // Expert still ends at the third blocked tap.
    engine->tap(0, 0);
    engine->tap(0, 0);
    // If the -5 had been kept, the third tap would only bring the count to -2; losing here proves
    // the count was held at 0.
    EXPECT_EQ(engine->tap(0, 0), (ArrowTapResult{false, true, false, true}));
}

class ArrowPuzzleBadPayloadTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ArrowPuzzleBadPayloadTest, LoadsAsNoSavedGame) {
    const auto parsed = JsonReader::parse(GetParam());
    // Makes sure each case fails inside fromJson and not in JSON parsing.
    ASSERT_TRUE(parsed) << "the case is JSON";
    EXPECT_FALSE(ArrowPuzzleEngine::fromJson(*parsed, GameDifficulty::easy));
}

// Covers these payloads in turn: not an object; null; an empty object; a difficulty that does not
// match; no difficulty; no grid; a grid given as a string; a direction code outside the range,
// negative, a string or a float; a score or mistakes given as a string, a boolean or a fraction;
// and counts too large for 64 bits. The 4-cell grids are turned down for their entries, even
// though a wrong length alone is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowPuzzleBadPayloadTest,
    ::testing::Values(std::string("[0,1,2]"), std::string("null"), std::string("{}"),
                      R"({"difficulty":"normal","grid":)" + kEasyGrid + "}",
                      R"({"grid":)" + kEasyGrid + "}",
                      std::string(R"({"difficulty":"easy","score":0})"),
                      std::string(R"({"difficulty":"easy","grid":"0000"})"),
                      std::string(R"({"difficulty":"easy","grid":[0,1,2,4]})"),
                      std::string(R"({"difficulty":"easy","grid":[0,1,2,-1]})"),
                      std::string(R"({"difficulty":"easy","grid":[0,1,"2",3]})"),
                      std::string(R"({"difficulty":"easy","grid":[0,1,2.0,3]})"),
                      R"({"difficulty":"easy","grid":)" + kEasyGrid + R"(,"score":"10"})",
                      R"({"difficulty":"easy","grid":)" + kEasyGrid + R"(,"mistakes":true})",
                      R"({"difficulty":"easy","grid":)" + kEasyGrid + R"(,"score":1.5})",
                      R"({"difficulty":"easy","grid":)" + kEasyGrid + R"(,"score":18446744073709551616})",
                      R"({"difficulty":"easy","grid":)" + kEasyGrid + R"(,"mistakes":99999999999999999999})"));

}  // namespace
}  // namespace tolvaren
