#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/saved_game_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

// The constants of one difficulty.
struct SudokuRow {
    int emptiedCells = 42;
    int givenCells = 39;
    std::int64_t baseScore = 1200;

    // easy 32 / 49 / 800, normal 42 / 39 / 1200, hard 50 / 31 / 1800,
    // expert 56 / 25 / 2500.
    static SudokuRow forDifficulty(GameDifficulty difficulty);

    bool operator==(const SudokuRow&) const = default;
};

// How a game starts. A restored game gives all three lists; unless each has
// exactly 81 entries a new puzzle is dealt (unseeded when no seed is given).
struct SudokuSetup {
    std::optional<std::int64_t> seed = std::nullopt;
    std::optional<std::vector<std::int64_t>> initialBoard = std::nullopt;
    std::optional<std::vector<std::int64_t>> initialSolution = std::nullopt;
    std::optional<std::vector<bool>> initialFixed = std::nullopt;
    std::int64_t initialMistakes = 0;
};

// One 9 x 9 sudoku: a solved grid, the grid the player sees (0 is empty),
// the given cells, pencil notes, mistakes and hints. Every entry is judged
// against the stored solution alone. Cells are (row, column), 0 to 8; the
// flat index is row x 9 + column.
class SudokuEngine {
public:
    static constexpr int kSide = 9;
    static constexpr int kCells = 81;

    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

    explicit SudokuEngine(GameDifficulty difficulty, SudokuSetup setup = {});

    GameDifficulty difficulty() const { return difficulty_; }
    std::int64_t mistakes() const { return mistakes_; }
    std::int64_t hintsUsed() const { return hintsUsed_; }
    const std::vector<std::int64_t>& board() const { return board_; }
    const std::vector<std::int64_t>& solution() const { return solution_; }
    const std::vector<bool>& fixedCells() const { return fixed_; }

    std::int64_t valueAt(int row, int column) const;
    // The cell's pencil notes in the order they were added.
    const std::vector<int>& notesAt(int row, int column) const;
    bool isFixed(int row, int column) const;
    // The cell holds a digit other than its solution digit.
    bool isConflict(int row, int column) const;
    bool isWon() const;

    // value 0 erases. With notes on, a value 1 to 9 toggles a note of an
    // empty cell; otherwise the value is written and the cell's notes
    // cleared, and a wrong digit counts a mistake every time it is entered.
    // Refused on a given cell, outside the grid and for a value outside 0 to 9.
    bool setNumber(int row, int column, int value, bool notes);
    // Corrects the first cell (in index order) that differs from the
    // solution; nothing when every cell matches.
    std::optional<Cell> applyHint();

    // {"difficulty", "board", "solution", "fixed", "mistakes"}, in this
    // order; notes and hints are not saved.
    SavedGamePayload toJson() const;
    // A game restored from a payload of the given difficulty; nothing when
    // the payload is malformed or of another difficulty. Never throws.
    static std::optional<SudokuEngine> fromJson(const SavedGamePayload& payload, GameDifficulty difficulty);

private:
    using Grid = std::array<std::int8_t, kCells>;

    void deal(SeededRandom& random);
    bool solveBacktrack(Grid& grid, int index, SeededRandom& random);
    static bool isValidPlacement(const Grid& grid, int row, int column, int digit);
    static std::size_t indexOf(int row, int column) { return static_cast<std::size_t>(row * kSide + column); }
    static bool inside(int row, int column) { return row >= 0 && row < kSide && column >= 0 && column < kSide; }

    GameDifficulty difficulty_;
    std::vector<std::int64_t> solution_;
    std::vector<std::int64_t> board_;
    std::vector<bool> fixed_;
    std::array<std::vector<int>, kCells> notes_;
    std::int64_t mistakes_ = 0;
    std::int64_t hintsUsed_ = 0;
};

}  // namespace tolvaren
