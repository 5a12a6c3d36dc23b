/*
 * Generates, plays and restores one sudoku. A fresh game fills the three diagonal boxes with
 * shuffled digits and completes the grid by randomized backtracking. It then blanks a shuffled set
 * of cells whose size depends on difficulty, and the cells left filled become the givens. Every
 * entry, hint and conflict check compares the board with the stored solution, not with the sudoku
 * rules. toJson and fromJson round-trip board, solution, givens and mistakes, while notes and hint
 * counts start empty after a restore.
 */
#include "games/sudoku/logic/sudoku_engine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <numeric>
#include <string>

namespace tolvaren {
namespace {

// The signed seed is reinterpreted as an unsigned 64-bit value, so negative seeds are accepted.
// Without a seed, the default-constructed generator is used.
SeededRandom makeRandom(const std::optional<std::int64_t>& seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

// All three lists must be present and each exactly 81 long before the constructor trusts them.
bool allOf81(const SudokuSetup& setup) {
    const auto is81 = [](const auto& list) { return list && list->size() == std::size_t{SudokuEngine::kCells}; };
    return is81(setup.initialBoard) && is81(setup.initialSolution) && is81(setup.initialFixed);
}

// The counter saturates at the int64 maximum instead of overflowing.
void increment(std::int64_t& counter) {
    if (counter < std::numeric_limits<std::int64_t>::max()) ++counter;
}

}  // namespace

// In each row the emptied and given cells add up to 81 (32+49, 42+39, 50+31, 56+25). A value
// outside the enum falls back to the normal row.
SudokuRow SudokuRow::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return {32, 49, 800};
        case GameDifficulty::normal:
            return {42, 39, 1200};
        case GameDifficulty::hard:
            return {50, 31, 1800};
        case GameDifficulty::expert:
            return {56, 25, 2500};
    }
    return {42, 39, 1200};
}

// initialMistakes is kept both for a restored game and for a new deal. Only three lists of exactly
// 81 entries restore a game; anything else deals from the seed.
SudokuEngine::SudokuEngine(GameDifficulty difficulty, SudokuSetup setup)
    : difficulty_(difficulty), mistakes_(setup.initialMistakes) {
    if (setup.initialBoard && allOf81(setup)) {
        board_ = std::move(*setup.initialBoard);
        solution_ = std::move(*setup.initialSolution);
        fixed_ = std::move(*setup.initialFixed);
        return;
    }
    SeededRandom random = makeRandom(setup.seed);
    deal(random);
}

// Cells are numbered row x 9 + column. The grid uses int8 for the search and is widened into the
// int64 vectors afterwards.
void SudokuEngine::deal(SeededRandom& random) {
    Grid grid{};
    // The three boxes on the main diagonal share no row, column or box, so
    // each takes any order of 1 to 9 and the rest can always be completed.
    for (int box = 0; box < 3; ++box) {
        std::array<std::int8_t, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        random.shuffle(digits);
        const int top = box * 3;
        for (int i = 0; i < 9; ++i) {
            grid[indexOf(top + i / 3, top + i % 3)] = digits[static_cast<std::size_t>(i)];
        }
    }
    // The diagonal boxes leave every other cell empty, and the search fills them in index order.
    solveBacktrack(grid, 0, random);
    solution_.assign(grid.begin(), grid.end());

    // The board starts as the solution. A shuffled permutation of 0 to 80 chooses which cells to
    // blank: the first `holes` entries become 0, e.g. 42 on normal, which leaves 39 givens.
    board_ = solution_;
    std::array<int, kCells> order{};
    std::iota(order.begin(), order.end(), 0);
    random.shuffle(order);
    const int holes = SudokuRow::forDifficulty(difficulty_).emptiedCells;
    for (int i = 0; i < holes; ++i) board_[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = 0;
    fixed_.resize(kCells);
    // A cell is fixed exactly when it was left filled by the deal.
    for (std::size_t i = 0; i < kCells; ++i) fixed_[i] = board_[i] != 0;
}

// Filled cells are skipped, then each digit is tried in shuffled order. A dead end resets the cell
// to 0 and returns false, so the caller moves on to its next digit. The recursion goes at most 81
// deep.
bool SudokuEngine::solveBacktrack(Grid& grid, int index, SeededRandom& random) {
    while (index < kCells && grid[static_cast<std::size_t>(index)] != 0) ++index;
    if (index == kCells) return true;
    const int row = index / kSide;
    const int column = index % kSide;
    std::array<std::int8_t, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    random.shuffle(digits);
    for (const std::int8_t digit : digits) {
        if (!isValidPlacement(grid, row, column, digit)) continue;
        grid[static_cast<std::size_t>(index)] = digit;
        if (solveBacktrack(grid, index + 1, random)) return true;
        grid[static_cast<std::size_t>(index)] = 0;
    }
    return false;
}

// A single j from 0 to 8 walks the row, the column and the box together. Box cell j is (boxRow + j
// / 3, boxColumn + j % 3); e.g. row 4, column 7 belongs to the box starting at (3, 6). The target
// cell itself is checked too, which only works because it is still 0 when the search calls this.
bool SudokuEngine::isValidPlacement(const Grid& grid, int row, int column, int digit) {
    const int boxRow = row - row % 3;
    const int boxColumn = column - column % 3;
    for (int j = 0; j < kSide; ++j) {
        if (grid[indexOf(row, j)] == digit || grid[indexOf(j, column)] == digit ||
            grid[indexOf(boxRow + j / 3, boxColumn + j % 3)] == digit) {
            return false;
        }
    }
    return true;
}

// Coordinates outside the grid read as 0, the same as an empty cell.
std::int64_t SudokuEngine::valueAt(int row, int column) const {
    return inside(row, column) ? board_[indexOf(row, column)] : 0;
}

// The static empty vector gives a reference that stays valid when the coordinates fall outside the
// grid.
const std::vector<int>& SudokuEngine::notesAt(int row, int column) const {
    static const std::vector<int> kNone;
    return inside(row, column) ? notes_[indexOf(row, column)] : kNone;
}

bool SudokuEngine::isFixed(int row, int column) const {
    return inside(row, column) && fixed_[indexOf(row, column)];
}

// An empty cell is never a conflict, and neither is any digit equal to the solution's.
bool SudokuEngine::isConflict(int row, int column) const {
    if (!inside(row, column)) return false;
    const std::size_t i = indexOf(row, column);
    return board_[i] != 0 && board_[i] != solution_[i];
}

// The whole board is compared with the solution, so a board with no empty cells and no wrong
// digits is won.
bool SudokuEngine::isWon() const {
    return board_ == solution_;
}

// In notes mode a filled cell refuses notes, and entering a digit twice removes its note again.
// Every other call writes the value (0 erases) and drops the cell's notes. A wrong digit entered
// twice counts two mistakes.
bool SudokuEngine::setNumber(int row, int column, int value, bool notes) {
    if (!inside(row, column) || value < 0 || value > 9) return false;
    const std::size_t i = indexOf(row, column);
    if (fixed_[i]) return false;
    std::vector<int>& cellNotes = notes_[i];
    if (notes && value != 0) {
        if (board_[i] != 0) return false;
        const auto found = std::find(cellNotes.begin(), cellNotes.end(), value);
        if (found != cellNotes.end()) {
            cellNotes.erase(found);
        } else {
            cellNotes.push_back(value);
        }
        return true;
    }
    board_[i] = value;
    cellNotes.clear();
    if (value != 0 && value != solution_[i]) increment(mistakes_);
    return true;
}

// Empty cells differ from the solution too, so the first empty or wrong cell in index order is
// filled. E.g. index 40 returns Cell{4, 4}. Each hint raises hintsUsed by one.
std::optional<SudokuEngine::Cell> SudokuEngine::applyHint() {
    for (std::size_t i = 0; i < kCells; ++i) {
        if (board_[i] == solution_[i]) continue;
        board_[i] = solution_[i];
        notes_[i].clear();
        increment(hintsUsed_);
        return Cell{static_cast<int>(i) / kSide, static_cast<int>(i) % kSide};
    }
    return std::nullopt;
}

// The difficulty is stored by name so that fromJson can reject a payload saved under another
// difficulty.
SavedGamePayload SudokuEngine::toJson() const {
    SavedGamePayload payload = SavedGamePayload::object();
    payload["difficulty"] = std::string(gameDifficultyName(difficulty_));
    payload["board"] = board_;
    payload["solution"] = solution_;
    payload["fixed"] = fixed_;
    payload["mistakes"] = mistakes_;
    return payload;
}

// Missing or mistyped fields and a mismatched difficulty are all gathered in the reader and
// checked once through ok(). An exception from the reader is caught, so the function returns
// nullopt instead of throwing.
std::optional<SudokuEngine> SudokuEngine::fromJson(const SavedGamePayload& payload, GameDifficulty difficulty) {
    try {
        SavedGameReader reader(payload);
        const auto name = reader.required<std::string>("difficulty");
        auto board = reader.required<std::vector<std::int64_t>>("board");
        auto solution = reader.required<std::vector<std::int64_t>>("solution");
        auto fixed = reader.required<std::vector<bool>>("fixed");
        const auto mistakes = reader.count("mistakes");
        reader.check(name == gameDifficultyName(difficulty));
        if (!reader.ok()) return std::nullopt;
        SudokuSetup setup;
        setup.initialBoard = std::move(board);
        setup.initialSolution = std::move(solution);
        setup.initialFixed = std::move(fixed);
        setup.initialMistakes = mistakes;
        return SudokuEngine(difficulty, std::move(setup));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
