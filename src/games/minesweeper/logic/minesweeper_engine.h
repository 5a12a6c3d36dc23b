#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// One cell of a minefield. A value: every change replaces the cell by a
// modified copy.
struct MineCell {
    bool hasMine = false;
    bool revealed = false;
    bool flagged = false;
    int adjacentMines = 0;  // mines among the up to 8 neighbours; 0 on a mine

    // The fields to change in a copy; those left empty keep their value.
    struct Changes {
        std::optional<bool> hasMine = std::nullopt;
        std::optional<bool> revealed = std::nullopt;
        std::optional<bool> flagged = std::nullopt;
        std::optional<int> adjacentMines = std::nullopt;
    };

    MineCell copyWith(const Changes& changes) const {
        return MineCell{changes.hasMine.value_or(hasMine), changes.revealed.value_or(revealed),
                        changes.flagged.value_or(flagged), changes.adjacentMines.value_or(adjacentMines)};
    }

    bool operator==(const MineCell&) const = default;
};

// Field size and mines of a difficulty (easy 8 x 8 / 10 up to expert 14 x 14 / 40).
struct MinesweeperConfig {
    int size = 10;
    int mineCount = 16;

    static MinesweeperConfig forDifficulty(GameDifficulty difficulty);
};

// One square minefield. The mines are laid at the first accepted reveal, away
// from the 3 x 3 block around it, so the first reveal opens a 0 and floods.
// A reveal floods over empty regions, a reveal on a satisfied open number
// opens its other neighbours (chording), flags stop the flood. Ends won when
// every safe cell is open, lost when a mine is opened; both refuse every
// further reveal and flag.
class MinesweeperEngine {
public:
    // Without a seed the generator is unseeded; it is drawn only when the
    // mines are laid.
    explicit MinesweeperEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed = std::nullopt);

    int size() const { return size_; }
    int mineCount() const { return mineCount_; }
    int safeCellCount() const { return size_ * size_ - mineCount_; }
    // The cell at (row, col); a default hidden empty cell outside the field.
    const MineCell& cellAt(int row, int col) const;
    int flagsPlaced() const { return flagsPlaced_; }
    // May go below 0 when more flags than mines are set.
    int minesRemaining() const { return mineCount_ - flagsPlaced_; }
    int revealedCount() const { return revealedCount_; }
    bool minesPlaced() const { return minesPlaced_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }
    bool isOver() const { return won_ || lost_; }

    // Inverts the cell's flag; ignored after the end and on an open cell.
    void toggleFlag(int row, int col);
    // Opens a cell (with its flood), or chords on an open number; returns
    // whether anything changed.
    bool reveal(int row, int col);

private:
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < size_ && col < size_; }
    int indexOf(int row, int col) const { return row * size_ + col; }
    MineCell& at(int index) { return cells_[static_cast<std::size_t>(index)]; }
    // The neighbours inside the field, from (row - 1, col - 1) to (row + 1, col + 1) row by row.
    int neighbors(int index, int (&out)[8]) const;
    void placeMinesSafeAround(int row, int col);
    bool chord(int row, int col);
    void openAllMines();
    void flood(int start);

    int size_;
    int mineCount_;
    SeededRandom random_;
    std::vector<MineCell> cells_;  // row-major
    std::vector<int> queue_;       // the flood's queue, kept between reveals
    int flagsPlaced_ = 0;
    int revealedCount_ = 0;
    bool minesPlaced_ = false;
    bool won_ = false;
    bool lost_ = false;
};

// The score the view reports: 10 per opened safe cell, plus 25 per mine once
// the field is cleared.
inline std::int64_t minesweeperScore(const MinesweeperEngine& engine) {
    return std::int64_t{10} * engine.revealedCount() + (engine.won() ? std::int64_t{25} * engine.mineCount() : 0);
}

}  // namespace tolvaren
