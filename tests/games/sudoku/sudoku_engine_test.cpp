/*
 * Checks SudokuEngine on its own, with no view. It covers the rows for each difficulty and seeded
 * deals (givens, valid solutions, repeatability and the diagonal boxes drawn from SeededRandom).
 * It also covers entries, notes and mistakes, refused entries, hints, winning, and the JSON save
 * format with its lenient and rejected payloads. Hand-built games come from gameFrom, which
 * empties chosen cells of the one solution that aSolution deals from seed 5, so each test knows
 * the right digit of every cell. isValidSolution judges deals by the grid rules alone, apart from
 * the engine's code.
 */
#include "games/sudoku/logic/sudoku_engine.h"

#include "core/random/seeded_random.h"
#include "games/common/rules/json_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Grid = std::vector<std::int64_t>;
using Cell = SudokuEngine::Cell;
// Every difficulty in order; the deal and save tests loop over all four.
constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};

// Each row, column and box holds 1 to 9 once.
bool isValidSolution(const Grid& grid) {
    // Anything but 81 values fails before any indexing.
    if (grid.size() != 81) return false;
    for (int unit = 0; unit < 9; ++unit) {
        std::set<std::int64_t> row, column, box;
        for (int j = 0; j < 9; ++j) {
            row.insert(grid[static_cast<std::size_t>(unit * 9 + j)]);
            column.insert(grid[static_cast<std::size_t>(j * 9 + unit)]);
            // Unit u's box starts at row u / 3 × 3 and column u % 3 × 3, and j walks it row by
            // row: unit 5 with j 4 gives row 4, column 7, index 43.
            box.insert(grid[static_cast<std::size_t>((unit / 3 * 3 + j / 3) * 9 + unit % 3 * 3 + j % 3)]);
        }
        const std::set<std::int64_t> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        // A set drops duplicates, so equality with 1 to 9 holds only when all nine digits appear
        // once; a 0 or a repeated digit leaves a set that differs.
        if (row != digits || column != digits || box != digits) return false;
    }
    return true;
}

// A game built from a solved grid with the given cells emptied (not given)
// and others overwritten (not given either).
SudokuEngine gameFrom(const Grid& solution, const std::vector<int>& empty, std::int64_t mistakes = 0,
                      GameDifficulty difficulty = GameDifficulty::easy) {
    // Cells not listed keep their solution digit and stay given; the mistake count and difficulty
    // default to none and easy.
    Grid board = solution;
    std::vector<bool> fixed(81, true);
    for (const int i : empty) {
        board[static_cast<std::size_t>(i)] = 0;
        fixed[static_cast<std::size_t>(i)] = false;
    }
    return SudokuEngine(difficulty, {.initialBoard = board, .initialSolution = solution, .initialFixed = fixed,
                                     .initialMistakes = mistakes});
}

const Grid& aSolution() {
    // Dealt once, on the first call, from seed 5 and shared by every test, which needs only some
    // valid solution whose digits it can look up.
    static const Grid solution = SudokuEngine(GameDifficulty::easy, {.seed = 5}).solution();
    return solution;
}

TEST(SudokuRowTest, DifficultyRows) {
    EXPECT_EQ(SudokuRow::forDifficulty(GameDifficulty::easy), (SudokuRow{32, 49, 800}));
    EXPECT_EQ(SudokuRow::forDifficulty(GameDifficulty::normal), (SudokuRow{42, 39, 1200}));
    EXPECT_EQ(SudokuRow::forDifficulty(GameDifficulty::hard), (SudokuRow{50, 31, 1800}));
    EXPECT_EQ(SudokuRow::forDifficulty(GameDifficulty::expert), (SudokuRow{56, 25, 2500}));
}

// A thousand seeds for each difficulty. Each deal's solution must pass isValidSolution, each
// nonzero cell must be given and agree with the solution, and the count of givens must equal the
// row's givenCells.
TEST(SudokuDealTest, EveryDealHasItsGivensAndAValidSolutionThatAgreesWithThem) {
    for (const GameDifficulty difficulty : kAll) {
        const int givens = SudokuRow::forDifficulty(difficulty).givenCells;
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            const SudokuEngine engine(difficulty, {.seed = seed});
            SCOPED_TRACE(std::string(gameDifficultyName(difficulty)) + " seed " + std::to_string(seed));
            ASSERT_TRUE(isValidSolution(engine.solution()));
            int count = 0;
            for (int i = 0; i < 81; ++i) {
                const auto index = static_cast<std::size_t>(i);
                const std::int64_t value = engine.board()[index];
                // A cell is given exactly when it holds a digit, so no empty cell is fixed and no
                // dealt digit is left editable.
                ASSERT_EQ(engine.fixedCells()[index], value != 0);
                if (value != 0) {
                    ++count;
                    ASSERT_EQ(value, engine.solution()[index]);
                }
            }
            ASSERT_EQ(count, givens);
            EXPECT_EQ(engine.mistakes(), 0);
            EXPECT_FALSE(engine.isWon());
        }
    }
}

TEST(SudokuDealTest, OneSeedDealsOneGameAndUnseededGamesDiffer) {
    for (const GameDifficulty difficulty : kAll) {
        const SudokuEngine a(difficulty, {.seed = 20261216});
        const SudokuEngine b(difficulty, {.seed = 20261216});
        EXPECT_EQ(a.solution(), b.solution());
        EXPECT_EQ(a.board(), b.board());
        EXPECT_EQ(a.fixedCells(), b.fixedCells());
    }
    std::set<Grid> unseeded;
    for (int i = 0; i < 10; ++i) unseeded.insert(SudokuEngine(GameDifficulty::normal).solution());
    // Ten unseeded deals must give at least nine different solutions, which allows one repeat.
    EXPECT_GT(unseeded.size(), 8u);
}

// The first three draws of a deal are the shuffles of the diagonal boxes,
// top-left, centre and bottom-right, each written row by row.
TEST(SudokuDealTest, TheDiagonalBoxesComeFromTheFirstThreeShuffles) {
    for (std::int64_t seed : {1, 42, 20261216}) {
        // A second generator with the same seed replays the deal's first draws, so any change to
        // what the deal draws first breaks this test.
        SeededRandom random(static_cast<std::uint64_t>(seed));
        const SudokuEngine engine(GameDifficulty::hard, {.seed = seed});
        for (int box = 0; box < 3; ++box) {
            std::array<std::int64_t, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
            random.shuffle(digits);
            for (int i = 0; i < 9; ++i) {
                // Box b covers rows and columns b × 3 to b × 3 + 2, so this loop's boxes 0, 1 and
                // 2 are top-left, centre and bottom-right; box 1 with i 5 gives row 4, column 5,
                // index 41.
                const auto index = static_cast<std::size_t>((box * 3 + i / 3) * 9 + box * 3 + i % 3);
                EXPECT_EQ(engine.solution()[index], digits[static_cast<std::size_t>(i)]) << seed << " box " << box;
            }
        }
    }
}

// One scripted series of entries into a single cell, and the state it must leave.
struct EntryCase {
    const char* name;
    // Whether every entry of the case is made in notes mode.
    bool notes;
    std::vector<int> values;  // entered in turn into cell (0, 1), emptied and not given
    std::int64_t value;       // the cell's value afterwards
    // The cell's notes afterwards, in the order they must be kept, written in the same codes as
    // values.
    std::vector<int> notesAfter;
    // The engine's mistake count afterwards.
    std::int64_t mistakes;
};

// Lets the parameterized test print each case by its name.
std::ostream& operator<<(std::ostream& out, const EntryCase& c) { return out << c.name; }

class SudokuEntryTest : public ::testing::TestWithParam<EntryCase> {};

// The solution digit of cell (0, 1) is `right`; `wrong` and `other` are not.
TEST_P(SudokuEntryTest, EntriesNotesAndMistakes) {
    const EntryCase& c = GetParam();
    auto engine = gameFrom(aSolution(), {1});
    const int right = static_cast<int>(aSolution()[1]);
    // The next digit round, with 9 wrapping to 1, so wrong and other always differ from right and
    // stay within 1 to 9: right 9 gives wrong 1 and other 2.
    const int wrong = right % 9 + 1;
    const int other = wrong % 9 + 1;
    // Maps the codes -1, -2 and -3 to right, wrong and other; 0 passes through as an erase.
    const auto resolve = [&](int v) { return v == -1 ? right : v == -2 ? wrong : v == -3 ? other : v; };
    // Every entry in the table must be accepted, even erases and repeats.
    for (const int v : c.values) EXPECT_TRUE(engine.setNumber(0, 1, resolve(v), c.notes));
    EXPECT_EQ(engine.valueAt(0, 1), resolve(static_cast<int>(c.value)));
    std::vector<int> expectedNotes;
    for (const int v : c.notesAfter) expectedNotes.push_back(resolve(v));
    EXPECT_EQ(engine.notesAt(0, 1), expectedNotes);
    EXPECT_EQ(engine.mistakes(), c.mistakes);
    // The cell counts as a conflict exactly when it holds the wrong digit; no case leaves other
    // there as a value.
    EXPECT_EQ(engine.isConflict(0, 1), engine.valueAt(0, 1) == wrong);
}

// Values: -1 the right digit, -2 a wrong one, -3 another wrong one.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SudokuEntryTest,
    ::testing::Values(
        EntryCase{"TheRightDigit", false, {-1}, -1, {}, 0},
        EntryCase{"AWrongDigitCountsOnce", false, {-2}, -2, {}, 1},
        EntryCase{"TheSameWrongDigitTwiceCountsTwice", false, {-2, -2}, -2, {}, 2},
        EntryCase{"CorrectingDoesNotLowerMistakes", false, {-2, -2, -1}, -1, {}, 2},
        EntryCase{"ErasingEmptiesTheCell", false, {-2, 0}, 0, {}, 1},
        EntryCase{"NotesKeepTheirOrder", true, {-3, -2}, 0, {-3, -2}, 0},
        EntryCase{"TheSameNoteTwiceTakesItOut", true, {-1, -1}, 0, {}, 0},
        EntryCase{"ANoteTakenOutFromTheMiddle", true, {-3, -1, -2, -1}, 0, {-3, -2}, 0},
        EntryCase{"AWrongNoteIsNoMistake", true, {-2}, 0, {-2}, 0},
        EntryCase{"ErasingInNotesModeClearsTheNotes", true, {-3, -2, 0}, 0, {}, 0}));
// clang-format on

TEST(SudokuEngineTest, RefusedEntriesChangeNothing) {
    // Cells 1 and 2 are empty, and every other cell, (0, 0) among them, is given.
    auto engine = gameFrom(aSolution(), {1, 2});
    const int right = static_cast<int>(aSolution()[1]);
    const int wrong = right % 9 + 1;
    // A given cell, digit or note or erase.
    ASSERT_TRUE(engine.isFixed(0, 0));
    EXPECT_FALSE(engine.setNumber(0, 0, wrong, false));
    EXPECT_FALSE(engine.setNumber(0, 0, wrong, true));
    EXPECT_FALSE(engine.setNumber(0, 0, 0, false));
    EXPECT_EQ(engine.valueAt(0, 0), aSolution()[0]);
    // A note on a filled cell.
    ASSERT_TRUE(engine.setNumber(0, 1, wrong, false));
    // A note on a cell that holds a digit is refused, and no note slips in.
    EXPECT_FALSE(engine.setNumber(0, 1, right, true));
    EXPECT_TRUE(engine.notesAt(0, 1).empty());
    // Outside the grid and outside 0 to 9.
    EXPECT_FALSE(engine.setNumber(9, 0, 1, false));
    EXPECT_FALSE(engine.setNumber(0, -1, 1, false));
    EXPECT_FALSE(engine.setNumber(0, 2, 10, false));
    EXPECT_FALSE(engine.setNumber(0, 2, -1, true));
    EXPECT_EQ(engine.valueAt(0, 2), 0);
    // The one mistake is the wrong digit entered above; refused entries add none.
    EXPECT_EQ(engine.mistakes(), 1);
}

TEST(SudokuEngineTest, AHintCorrectsTheFirstCellThatDiffers) {
    Grid board = aSolution();
    // Cell 40 is (4, 4), set to the next digit round so that it differs from the solution while
    // being the only editable cell.
    board[40] = board[40] % 9 + 1;
    std::vector<bool> fixed(81, true);
    fixed[40] = false;
    SudokuEngine engine(GameDifficulty::easy,
                        {.initialBoard = board, .initialSolution = aSolution(), .initialFixed = fixed});
    EXPECT_TRUE(engine.isConflict(4, 4));
    // applyHint returns the cell it wrote; with nothing left to correct it returns nullopt and the
    // hint count stays at 1.
    EXPECT_EQ(engine.applyHint(), (Cell{4, 4}));
    EXPECT_EQ(engine.valueAt(4, 4), aSolution()[40]);
    EXPECT_EQ(engine.hintsUsed(), 1);
    EXPECT_TRUE(engine.isWon());
    EXPECT_EQ(engine.applyHint(), std::nullopt);
    EXPECT_EQ(engine.hintsUsed(), 1);

    // Empty cells go in index order; the hint clears the cell's notes.
    auto notes = gameFrom(aSolution(), {70, 12, 30});
    // A note of 4, so the hint below has notes to clear.
    ASSERT_TRUE(notes.setNumber(1, 3, 4, true));
    EXPECT_EQ(notes.applyHint(), (Cell{1, 3}));
    EXPECT_TRUE(notes.notesAt(1, 3).empty());
    EXPECT_EQ(notes.applyHint(), (Cell{3, 3}));
    EXPECT_EQ(notes.applyHint(), (Cell{7, 7}));
    EXPECT_EQ(notes.hintsUsed(), 3);
    EXPECT_TRUE(notes.isWon());
}

TEST(SudokuEngineTest, TheGridIsWonWhenEveryCellMatches) {
    auto engine = gameFrom(aSolution(), {0, 80});
    EXPECT_FALSE(engine.isWon());
    // Filling one of the two empty cells is not yet a win.
    ASSERT_TRUE(engine.setNumber(0, 0, static_cast<int>(aSolution()[0]), false));
    EXPECT_FALSE(engine.isWon());
    ASSERT_TRUE(engine.setNumber(8, 8, static_cast<int>(aSolution()[80]), false));
    EXPECT_TRUE(engine.isWon());
    EXPECT_FALSE(engine.isConflict(8, 8));
}

TEST(SudokuSavedGameTest, APayloadRoundTripsWithoutNotesOrHints) {
    for (const GameDifficulty difficulty : kAll) {
        SudokuEngine engine(difficulty, {.seed = 3});
        int empty = 0;
        while (engine.board()[static_cast<std::size_t>(empty)] != 0) ++empty;
        // A wrong digit in the first empty cell, so the save carries one mistake.
        ASSERT_TRUE(engine.setNumber(empty / 9, empty % 9, static_cast<int>(engine.solution()[static_cast<std::size_t>(empty)]) % 9 + 1, false));
        // Every cell before that one is a matching given, so the hint corrects the wrongly filled
        // cell.
        ASSERT_TRUE(engine.applyHint());
        // Starts past the hinted cell, which now holds its digit.
        int noted = empty + 1;
        while (engine.board()[static_cast<std::size_t>(noted)] != 0) ++noted;
        ASSERT_TRUE(engine.setNumber(noted / 9, noted % 9, 5, true));

        const SavedGamePayload payload = engine.toJson();
        std::vector<std::string> keys;
        for (const auto& item : payload.items()) keys.push_back(item.key());
        // Exactly these five keys, in this order; notes and the hint count are not saved, as the
        // restored state below confirms.
        EXPECT_EQ(keys, (std::vector<std::string>{"difficulty", "board", "solution", "fixed", "mistakes"}));
        const auto restored = SudokuEngine::fromJson(payload, difficulty);
        ASSERT_TRUE(restored.has_value());
        EXPECT_EQ(restored->board(), engine.board());
        EXPECT_EQ(restored->solution(), engine.solution());
        EXPECT_EQ(restored->fixedCells(), engine.fixedCells());
        EXPECT_EQ(restored->mistakes(), 1);
        EXPECT_EQ(restored->hintsUsed(), 0);
        EXPECT_TRUE(restored->notesAt(noted / 9, noted % 9).empty());
        // Saving the restored game gives the same payload back.
        EXPECT_EQ(restored->toJson(), payload);
    }
}

TEST(SudokuSavedGameTest, LenientMistakesShortListsAndDigitsAsTheyStand) {
    SavedGamePayload payload = gameFrom(aSolution(), {3, 4}, 2).toJson();
    // A missing or null mistakes entry loads as 0 instead of refusing the game.
    payload.erase("mistakes");
    ASSERT_TRUE(SudokuEngine::fromJson(payload, GameDifficulty::easy));
    EXPECT_EQ(SudokuEngine::fromJson(payload, GameDifficulty::easy)->mistakes(), 0);
    payload["mistakes"] = nullptr;
    EXPECT_EQ(SudokuEngine::fromJson(payload, GameDifficulty::easy)->mistakes(), 0);

    // Lists not all of 81: a fresh deal that keeps the mistakes.
    SavedGamePayload shortBoard = gameFrom(aSolution(), {3, 4}, 7).toJson();
    // An 80-entry board is not refused: it gives a fresh easy deal with 32 empty cells and keeps
    // the saved mistakes.
    shortBoard["board"].erase(80);
    const auto fresh = SudokuEngine::fromJson(shortBoard, GameDifficulty::easy);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->mistakes(), 7);
    EXPECT_TRUE(isValidSolution(fresh->solution()));
    EXPECT_EQ(std::count(fresh->board().begin(), fresh->board().end(), 0), 32);
    SavedGamePayload shortFixed = gameFrom(aSolution(), {3, 4}, 7).toJson();
    // A two-entry fixed list also falls back to a fresh deal, whose solution is not the saved one.
    shortFixed["fixed"] = SavedGamePayload::array({true, false});
    EXPECT_NE(SudokuEngine::fromJson(shortFixed, GameDifficulty::easy)->solution(), aSolution());

    // Digits outside 0 to 9 and givens that differ from the solution.
    SavedGamePayload odd = gameFrom(aSolution(), {3, 4}).toJson();
    // Cell 3 is one of the two emptied cells; the 12 there, outside 0 to 9, is kept and shown as a
    // conflict.
    odd["board"][3] = 12;
    // Cell 0 is a given, so this makes a given that differs from the solution.
    odd["board"][0] = aSolution()[0] % 9 + 1;
    odd["solution"][5] = -3;
    const auto restored = SudokuEngine::fromJson(odd, GameDifficulty::easy);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->valueAt(0, 3), 12);
    EXPECT_TRUE(restored->isConflict(0, 3));
    EXPECT_TRUE(restored->isConflict(0, 0));
    EXPECT_EQ(restored->solution()[5], -3);
}

// spoil turns one game's valid payload into the bad one the case names.
struct BadPayloadCase {
    const char* name;
    std::function<void(SavedGamePayload&)> spoil;
};

std::ostream& operator<<(std::ostream& out, const BadPayloadCase& c) { return out << c.name; }

class SudokuBadPayloadTest : public ::testing::TestWithParam<BadPayloadCase> {};

// Unlike the lenient cases, these load as nothing: the wrong shape, a missing or mistyped key, a
// number that is not a 64-bit integer, or a difficulty other than the one asked for. Mistakes may
// be missing or null, but not text or a boolean. fromJson must return nullopt without throwing,
// and the dump is printed on failure.
TEST_P(SudokuBadPayloadTest, LoadsAsNoSavedGame) {
    SavedGamePayload payload = gameFrom(aSolution(), {3, 4}, 1).toJson();
    GetParam().spoil(payload);
    std::optional<SudokuEngine> restored;
    EXPECT_NO_THROW(restored = SudokuEngine::fromJson(payload, GameDifficulty::easy));
    EXPECT_FALSE(restored.has_value()) << payload.dump();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SudokuBadPayloadTest,
    ::testing::Values(
        BadPayloadCase{"AnArray", [](auto& p) { p = SavedGamePayload::array({1, 2}); }},
        BadPayloadCase{"AString", [](auto& p) { p = "easy"; }},
        BadPayloadCase{"Null", [](auto& p) { p = nullptr; }},
        BadPayloadCase{"AnEmptyObject", [](auto& p) { p = SavedGamePayload::object(); }},
        BadPayloadCase{"AnotherDifficulty", [](auto& p) { p["difficulty"] = "hard"; }},
        BadPayloadCase{"NoDifficulty", [](auto& p) { p.erase("difficulty"); }},
        BadPayloadCase{"NoBoard", [](auto& p) { p.erase("board"); }},
        BadPayloadCase{"NoSolution", [](auto& p) { p.erase("solution"); }},
        BadPayloadCase{"NoFixed", [](auto& p) { p.erase("fixed"); }},
        BadPayloadCase{"NullBoard", [](auto& p) { p["board"] = nullptr; }},
        BadPayloadCase{"BoardNotAList", [](auto& p) { p["board"] = "123"; }},
        BadPayloadCase{"TextInTheSolution", [](auto& p) { p["solution"][2] = "5"; }},
        BadPayloadCase{"ANumberInFixed", [](auto& p) { p["fixed"][0] = 1; }},
        BadPayloadCase{"AFractionInTheBoard", [](auto& p) { p["board"][0] = 1.5; }},
        BadPayloadCase{"ANumberBeyond64Bits", [](auto& p) { p["board"][0] = *JsonReader::parse("18446744073709551616"); }},
        BadPayloadCase{"MistakesAsText", [](auto& p) { p["mistakes"] = "1"; }},
        BadPayloadCase{"MistakesAsABoolean", [](auto& p) { p["mistakes"] = true; }}));
// clang-format on

}  // namespace
}  // namespace tolvaren
