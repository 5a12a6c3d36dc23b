/*
 * Tests SlidingPuzzleEngine: board size and shuffle length per difficulty, seeded deals checked
 * against a reimplemented random walk, taps that move a whole line, directional slides, the win,
 * row-major reads, and JSON saves in their lenient and rejected forms. Helpers build solved boards
 * and build engines from a given board and move count. hasSolvableParity and EightPuzzleSolver
 * check every deal without relying on how it was dealt. Each table case carries a name for gtest's
 * printout.
 */
#include "games/sliding_puzzle/logic/sliding_puzzle_engine.h"

#include "core/random/seeded_random.h"
#include "games/common/rules/json_reader.h"
#include "games/sliding_puzzle/eight_puzzle_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Board = std::vector<std::int64_t>;
// Every difficulty, so the loops cover 3 x 3, 4 x 4 and 5 x 5 boards.
constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};

// Builds an engine from a fixed board and move count instead of a seeded deal. The board is taken
// as given, even without a blank.
SlidingPuzzleEngine engineWith(Board board, GameDifficulty difficulty = GameDifficulty::easy,
                               std::int64_t moves = 0) {
    return SlidingPuzzleEngine(difficulty, {.initialBoard = std::move(board), .initialMoves = moves});
}

// Tiles 1..n²−1 in order with the blank (0) last; for n = 3 that is 1..8 then 0.
Board solved(int n) {
    Board board(static_cast<std::size_t>(n * n));
    std::iota(board.begin(), board.end() - 1, 1);
    board.back() = 0;
    return board;
}

// The classic solvability rule of the N x N puzzle with the blank last.
bool hasSolvableParity(const Board& board, int n) {
    // Counts pairs that are out of order, ignoring the blank.
    int inversions = 0;
    for (std::size_t i = 0; i < board.size(); ++i) {
        for (std::size_t j = i + 1; j < board.size(); ++j) {
            if (board[i] != 0 && board[j] != 0 && board[i] > board[j]) ++inversions;
        }
    }
    // For an odd width, the board is solvable exactly when the inversions are even.
    if (n % 2 == 1) return inversions % 2 == 0;
    // index / n is the blank's row from the top, so this is its row counted from the bottom,
    // starting at 1.
    const int blankRowFromBottom = n - static_cast<int>(std::find(board.begin(), board.end(), 0) - board.begin()) / n;
    // For an even width, inversions plus that row must be odd. The solved 4 x 4 board has 0
    // inversions and the blank in row 1 from the bottom, giving 1.
    return (inversions + blankRowFromBottom) % 2 == 1;
}

TEST(SlidingPuzzleRowTest, DifficultyRows) {
    // Each row holds the board size and the number of shuffle steps; the walk test uses the step
    // count.
    EXPECT_EQ(SlidingPuzzleRow::forDifficulty(GameDifficulty::easy), (SlidingPuzzleRow{3, 45}));
    EXPECT_EQ(SlidingPuzzleRow::forDifficulty(GameDifficulty::normal), (SlidingPuzzleRow{4, 120}));
    EXPECT_EQ(SlidingPuzzleRow::forDifficulty(GameDifficulty::hard), (SlidingPuzzleRow{4, 240}));
    EXPECT_EQ(SlidingPuzzleRow::forDifficulty(GameDifficulty::expert), (SlidingPuzzleRow{5, 360}));
}

TEST(SlidingPuzzleDealTest, EveryDealIsAnUnsolvedSolvablePermutation) {
    for (const GameDifficulty difficulty : kAll) {
        const int n = SlidingPuzzleRow::forDifficulty(difficulty).size;
        // Sorted, the solved board is 0..n²−1, the set every deal must be a permutation of.
        Board sorted = solved(n);
        std::sort(sorted.begin(), sorted.end());
        // Over 1000 seeds per difficulty, every deal has the right size, no moves, is not won and
        // passes the parity rule.
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            const SlidingPuzzleEngine engine(difficulty, {.seed = seed});
            SCOPED_TRACE(std::string(gameDifficultyName(difficulty)) + " seed " + std::to_string(seed));
            ASSERT_EQ(engine.size(), n);
            EXPECT_EQ(engine.moves(), 0);
            EXPECT_FALSE(engine.isWon());
            Board values = engine.board();
            std::sort(values.begin(), values.end());
            ASSERT_EQ(values, sorted);
            EXPECT_TRUE(hasSolvableParity(engine.board(), n));
        }
    }
}

TEST(SlidingPuzzleDealTest, EveryEasyDealIsSolvedByTapsFromASearch) {
    for (std::int64_t seed = 1; seed <= 1000; ++seed) {
        SlidingPuzzleEngine engine(GameDifficulty::easy, {.seed = seed});
        // The solver searches up to 40 moves. Deals are never solved (see above), so an empty
        // answer means a deal it could not solve.
        const std::vector<int> taps = testing::EightPuzzleSolver(engine.board()).solve();
        ASSERT_FALSE(taps.empty()) << "seed " << seed;
        // Each tapped cell is a neighbour of the blank, so each tap moves one tile and counts as
        // one move.
        for (const int cell : taps) ASSERT_TRUE(engine.tapTile(cell / 3, cell % 3));
        EXPECT_TRUE(engine.isWon()) << "seed " << seed;
        EXPECT_EQ(engine.moves(), static_cast<std::int64_t>(taps.size()));
    }
}

TEST(SlidingPuzzleDealTest, OneSeedDealsOneGameAndUnseededGamesDiffer) {
    // The same seed deals the same board at every difficulty.
    for (const GameDifficulty difficulty : kAll) {
        EXPECT_EQ(SlidingPuzzleEngine(difficulty, {.seed = 20261216}).board(),
                  SlidingPuzzleEngine(difficulty, {.seed = 20261216}).board());
    }
    std::set<Board> seeded;
    std::set<Board> unseeded;
    // Twenty seeds, 0..19, must give more than 15 distinct boards, and so must twenty unseeded
    // engines.
    for (int i = 0; i < 20; ++i) {
        seeded.insert(SlidingPuzzleEngine(GameDifficulty::normal, {.seed = i}).board());
        unseeded.insert(SlidingPuzzleEngine(GameDifficulty::normal).board());
    }
    EXPECT_GT(seeded.size(), 15u);
    EXPECT_GT(unseeded.size(), 15u);
}

// The walk takes one draw among the blank's neighbours (up, down, left,
// right, without the cell it just left) per step.
TEST(SlidingPuzzleDealTest, TheWalkDrawsOneNeighbourPerStep) {
    for (const GameDifficulty difficulty : kAll) {
        const SlidingPuzzleRow row = SlidingPuzzleRow::forDifficulty(difficulty);
        const int n = row.size;
        for (std::int64_t seed : {1, 2, 77, 20261216}) {
            // Built like the engine's generator, so the same seed yields the same draws.
            SeededRandom random(static_cast<std::uint64_t>(seed));
            Board board = solved(n);
            int blank = n * n - 1;
            int previous = -1;
            // The blank starts in the bottom-right cell. On 3 x 3 the blank at 8 first has up (5)
            // and left (7), and nextInt(2) picks between them.
            for (int step = 0; step < row.shuffleSteps; ++step) {
                // The order up, down, left, right matters, since the draw is an index into this
                // list.
                std::vector<int> candidates;
                if (blank / n > 0) candidates.push_back(blank - n);
                if (blank / n < n - 1) candidates.push_back(blank + n);
                if (blank % n > 0) candidates.push_back(blank - 1);
                if (blank % n < n - 1) candidates.push_back(blank + 1);
                // Dropping the cell just left keeps a step from undoing the one before; with no
                // previous cell (−1) nothing is removed.
                std::erase(candidates, previous);
                const int chosen = candidates[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(candidates.size())))];
                std::swap(board[static_cast<std::size_t>(blank)], board[static_cast<std::size_t>(chosen)]);
                previous = blank;
                blank = chosen;
            }
            // A walk that ends on the solved board is broken by swapping the last two cells, so no
            // deal starts won and the blank sits at n²−2.
            if (board == solved(n)) std::swap(board[board.size() - 1], board[board.size() - 2]);
            EXPECT_EQ(SlidingPuzzleEngine(difficulty, {.seed = seed}).board(), board) << seed;
        }
    }
}

// One tap case: a board, the tapped cell and the expected board afterwards.
struct TapCase {
    const char* name;
    Board before;
    int row;
    int column;
    Board after;  // empty: refused
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const TapCase& c) { return out << c.name; }

class SlidingPuzzleTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(SlidingPuzzleTapTest, MovesALineAsOneMoveOrRefuses) {
    const TapCase& c = GetParam();
    // Starting at 5 moves shows that a tap adds exactly one, however many tiles it shifts.
    auto engine = engineWith(c.before, GameDifficulty::easy, 5);
    // In the first case, tapping (0, 0) with the blank at (0, 2) shifts both 1 and 2 right: 1, 2,
    // 0 becomes 0, 1, 2 in one move.
    const bool accepted = engine.tapTile(c.row, c.column);
    EXPECT_EQ(accepted, !c.after.empty());
    EXPECT_EQ(engine.board(), c.after.empty() ? c.before : c.after);
    // A refused tap leaves both the board and the count unchanged.
    EXPECT_EQ(engine.moves(), accepted ? 6 : 5);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SlidingPuzzleTapTest,
    ::testing::Values(
        TapCase{"FirstOfTheRowWithTheBlankAtItsEnd", {1, 2, 0, 3, 4, 5, 6, 7, 8}, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        TapCase{"NeighbourInTheRow", {1, 2, 0, 3, 4, 5, 6, 7, 8}, 0, 1, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        TapCase{"RightwardLine", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, 2, {1, 2, 0, 3, 4, 5, 6, 7, 8}},
        TapCase{"TopOfTheColumnWithTheBlankBelow", {1, 2, 3, 4, 5, 6, 8, 7, 0}, 0, 2, {1, 2, 0, 4, 5, 3, 8, 7, 6}},
        TapCase{"BottomOfTheColumnWithTheBlankAbove", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 2, 0, {3, 1, 2, 6, 4, 5, 0, 7, 8}},
        TapCase{"NeighbourBelow", {1, 0, 2, 3, 4, 5, 6, 7, 8}, 1, 1, {1, 4, 2, 3, 0, 5, 6, 7, 8}},
        TapCase{"TheBlankItself", {1, 2, 0, 3, 4, 5, 6, 7, 8}, 0, 2, {}},
        TapCase{"OffTheBlanksRowAndColumn", {1, 2, 0, 3, 4, 5, 6, 7, 8}, 1, 0, {}},
        TapCase{"OutsideTheBoard", {1, 2, 0, 3, 4, 5, 6, 7, 8}, 0, 3, {}},
        TapCase{"NegativeRow", {1, 2, 0, 3, 4, 5, 6, 7, 8}, -1, 2, {}},
        TapCase{"AfterTheWin", {1, 2, 3, 4, 5, 6, 7, 8, 0}, 2, 1, {}},
        TapCase{"ABoardWithoutABlank", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 2, {}}));
// clang-format on

struct SlideCase {
    // One slide case. The direction is the way the tile moves into the blank, so up takes the tile
    // below it.
    const char* name;
    Board before;
    GameDirection direction;
    Board after;  // empty: refused
};

std::ostream& operator<<(std::ostream& out, const SlideCase& c) { return out << c.name; }

class SlidingPuzzleSlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlidingPuzzleSlideTest, MovesTheTileOnTheFarSideOfTheBlank) {
    const SlideCase& c = GetParam();
    // These engines start at 0 moves, so an accepted slide leaves 1.
    auto engine = engineWith(c.before);
    EXPECT_EQ(engine.slideDirection(c.direction), !c.after.empty());
    EXPECT_EQ(engine.board(), c.after.empty() ? c.before : c.after);
    EXPECT_EQ(engine.moves(), c.after.empty() ? 0 : 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SlidingPuzzleSlideTest,
    ::testing::Values(
        SlideCase{"UpTakesTheTileBelow", {1, 0, 2, 3, 4, 5, 6, 7, 8}, GameDirection::up, {1, 4, 2, 3, 0, 5, 6, 7, 8}},
        SlideCase{"DownWithTheBlankInTheTopRow", {1, 0, 2, 3, 4, 5, 6, 7, 8}, GameDirection::down, {}},
        SlideCase{"DownTakesTheTileAbove", {1, 2, 3, 4, 0, 5, 6, 7, 8}, GameDirection::down, {1, 0, 3, 4, 2, 5, 6, 7, 8}},
        SlideCase{"LeftTakesTheTileOnTheRight", {1, 2, 3, 4, 0, 5, 6, 7, 8}, GameDirection::left, {1, 2, 3, 4, 5, 0, 6, 7, 8}},
        SlideCase{"RightTakesTheTileOnTheLeft", {1, 2, 3, 4, 0, 5, 6, 7, 8}, GameDirection::right, {1, 2, 3, 0, 4, 5, 6, 7, 8}},
        SlideCase{"LeftWithTheBlankInTheLastColumn", {1, 2, 0, 3, 4, 5, 6, 7, 8}, GameDirection::left, {}},
        SlideCase{"RightWithTheBlankInTheFirstColumn", {0, 1, 2, 3, 4, 5, 6, 7, 8}, GameDirection::right, {}},
        SlideCase{"UpWithTheBlankInTheBottomRow", {1, 2, 3, 4, 5, 6, 7, 0, 8}, GameDirection::up, {}},
        SlideCase{"NoBlank", {1, 2, 3, 4, 5, 6, 7, 8, 9}, GameDirection::left, {}}));
// clang-format on

TEST(SlidingPuzzleEngineTest, OneSlideLeftFromTheLastSwapWins) {
    for (const GameDifficulty difficulty : kAll) {
        const int n = SlidingPuzzleRow::forDifficulty(difficulty).size;
        Board board = solved(n);
        // Swapping the last two cells of the solved board leaves the blank at n²−2 with tile n²−1
        // to its right.
        std::swap(board[board.size() - 1], board[board.size() - 2]);
        auto engine = engineWith(board, difficulty);
        EXPECT_FALSE(engine.isWon());
        EXPECT_EQ(engine.blankIndex(), n * n - 2);
        EXPECT_EQ(engine.blankPos(), std::make_pair(n - 1, n - 2));
        // Left slides that tile into the blank and solves the board in one move.
        ASSERT_TRUE(engine.slideDirection(GameDirection::left));
        EXPECT_TRUE(engine.isWon());
        EXPECT_EQ(engine.moves(), 1);
        // After the win every direction is refused, including down and right, which would have a
        // tile to take.
        for (const GameDirection d : {GameDirection::up, GameDirection::down, GameDirection::left, GameDirection::right}) {
            EXPECT_FALSE(engine.slideDirection(d));
        }
    }
}

TEST(SlidingPuzzleEngineTest, CellsAndTheBlankAreReadInRowMajorOrder) {
    const auto engine = engineWith({4, 1, 2, 7, 0, 3, 8, 5, 6});
    // tileAt(row, column) reads index row × size + column, so (1, 2) is index 5, holding 3.
    EXPECT_EQ(engine.tileAt(0, 0), 4);
    EXPECT_EQ(engine.tileAt(1, 2), 3);
    EXPECT_EQ(engine.tileAt(2, 0), 8);
    EXPECT_EQ(engine.blankIndex(), 4);
    EXPECT_EQ(engine.blankPos(), std::make_pair(1, 1));
    const auto noBlank = engineWith({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // With no 0 on the board, both blank reads report −1.
    EXPECT_EQ(noBlank.blankIndex(), -1);
    EXPECT_EQ(noBlank.blankPos(), std::make_pair(-1, -1));
}

// Dereferences the parse result, so it is used only for texts that parse.
SavedGamePayload parsed(const std::string& text) {
    return *JsonReader::parse(text);
}

TEST(SlidingPuzzleSavedGameTest, APayloadRoundTrips) {
    for (const GameDifficulty difficulty : kAll) {
        SlidingPuzzleEngine engine(difficulty, {.seed = 9});
        const auto [r, c] = engine.blankPos();
        // Taps row 1 when the blank is in row 0 and row 0 otherwise. That is always another cell
        // in the blank's column, so the tap is accepted as one move.
        ASSERT_TRUE(engine.tapTile(r == 0 ? 1 : 0, c));
        const auto restored = SlidingPuzzleEngine::fromJson(engine.toJson(), difficulty);
        ASSERT_TRUE(restored.has_value());
        EXPECT_EQ(restored->board(), engine.board());
        EXPECT_EQ(restored->moves(), 1);
        // The restored engine serialises to the same JSON.
        EXPECT_EQ(restored->toJson(), engine.toJson());
    }
    const auto payload = engineWith({1, 2, 3, 4, 5, 6, 7, 0, 8}, GameDifficulty::easy, 12).toJson();
    // The field order is difficulty, board, moves.
    EXPECT_EQ(payload.dump(), R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,0,8],"moves":12})");
}

TEST(SlidingPuzzleSavedGameTest, LenientMovesAndBoardsThatLoadAsTheyStand) {
    const auto noMoves = SlidingPuzzleEngine::fromJson(parsed(R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,0,8]})"),
                                                       GameDifficulty::easy);
    ASSERT_TRUE(noMoves);
    // A missing moves field loads as 0, and so does null below.
    EXPECT_EQ(noMoves->moves(), 0);
    const auto nullMoves = SlidingPuzzleEngine::fromJson(
        parsed(R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,0,8],"moves":null})"), GameDifficulty::easy);
    ASSERT_TRUE(nullMoves);
    EXPECT_EQ(nullMoves->moves(), 0);

    // A repeated or out-of-range number is not checked.
    const Board odd{5, 5, 99, -4, 0, 6, 7, 8, 1};
    const auto repeated = SlidingPuzzleEngine::fromJson(
        parsed(R"({"difficulty":"easy","board":[5,5,99,-4,0,6,7,8,1],"moves":3})"), GameDifficulty::easy);
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->board(), odd);

    // A board of another length gives a fresh deal that keeps the moves.
    const auto shortBoard = SlidingPuzzleEngine::fromJson(
        parsed(R"({"difficulty":"normal","board":[1,2,3,0],"moves":17})"), GameDifficulty::normal);
    ASSERT_TRUE(shortBoard);
    EXPECT_EQ(shortBoard->board().size(), 16u);
    EXPECT_TRUE(hasSolvableParity(shortBoard->board(), 4));
    EXPECT_FALSE(shortBoard->isWon());
    EXPECT_EQ(shortBoard->moves(), 17);
}

// A payload that parses as JSON but that fromJson must turn down. The cases cover payloads that
// are not objects, a difficulty that is missing, not a string or not the requested one, board and
// moves of the wrong type, a number one past the unsigned 64-bit range, and a full board with no
// 0. That last board loads as nothing even though engineWith accepts one.
struct BadPayloadCase {
    const char* name;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const BadPayloadCase& c) { return out << c.name; }

class SlidingPuzzleBadPayloadTest : public ::testing::TestWithParam<BadPayloadCase> {};

TEST_P(SlidingPuzzleBadPayloadTest, LoadsAsNoSavedGame) {
    const auto payload = JsonReader::parse(GetParam().text);
    // JsonReader must accept each text, so any rejection comes from fromJson, which must return
    // empty without throwing.
    ASSERT_TRUE(payload.has_value());
    std::optional<SlidingPuzzleEngine> restored;
    EXPECT_NO_THROW(restored = SlidingPuzzleEngine::fromJson(*payload, GameDifficulty::easy));
    EXPECT_FALSE(restored.has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SlidingPuzzleBadPayloadTest,
    ::testing::Values(
        BadPayloadCase{"AnArray", "[1,2,3,4,5,6,7,0,8]"},
        BadPayloadCase{"AString", R"("easy")"},
        BadPayloadCase{"Null", "null"},
        BadPayloadCase{"AnEmptyObject", "{}"},
        BadPayloadCase{"AnotherDifficulty", R"({"difficulty":"normal","board":[1,2,3,4,5,6,7,0,8],"moves":1})"},
        BadPayloadCase{"NoDifficulty", R"({"board":[1,2,3,4,5,6,7,0,8],"moves":1})"},
        BadPayloadCase{"DifficultyNotAString", R"({"difficulty":0,"board":[1,2,3,4,5,6,7,0,8]})"},
        BadPayloadCase{"NoBoard", R"({"difficulty":"easy","moves":1})"},
        BadPayloadCase{"NullBoard", R"({"difficulty":"easy","board":null})"},
        BadPayloadCase{"BoardNotAList", R"({"difficulty":"easy","board":"123456780"})"},
        BadPayloadCase{"TextInTheBoard", R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,"0",8]})"},
        BadPayloadCase{"AFractionInTheBoard", R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,0,8.5]})"},
        BadPayloadCase{"ANumberBeyond64Bits", R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,0,18446744073709551616]})"},
        BadPayloadCase{"MovesAsText", R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,0,8],"moves":"3"})"},
        BadPayloadCase{"MovesAFraction", R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,0,8],"moves":1.5})"},
        BadPayloadCase{"AFullBoardWithoutABlank", R"({"difficulty":"easy","board":[1,2,3,4,5,6,7,8,9],"moves":2})"}));
// clang-format on

}  // namespace
}  // namespace tolvaren
