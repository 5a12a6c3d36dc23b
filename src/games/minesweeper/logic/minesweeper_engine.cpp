/*
 * Runs one square minefield stored row-major in cells_. Mines are laid lazily by the first reveal
 * that passes the end, bounds and flag checks. reveal then sends an open cell to chord, a mine to
 * a loss, and anything else to a breadth-first flood. revealedCount_ and flagsPlaced_ change
 * together with the cells, and the win test compares revealedCount_ with the safe cell count after
 * each flood. chord calls reveal on each eligible neighbour, so one chord can itself lose or win.
 */
#include "games/minesweeper/logic/minesweeper_engine.h"

#include <algorithm>

namespace tolvaren {

MinesweeperConfig MinesweeperConfig::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return {8, 10};
    case GameDifficulty::normal:
        return {10, 16};
    case GameDifficulty::hard:
        return {12, 26};
    case GameDifficulty::expert:
        return {14, 40};
    }
    // Reached only for a value outside the four listed difficulties; it matches normal.
    return {10, 16};
}

namespace {

SeededRandom generatorFor(std::optional<std::int64_t> seed) {
    // A negative seed is converted modulo 2^64, so every seed value gives a usable generator.
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

MinesweeperEngine::MinesweeperEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : size_(MinesweeperConfig::forDifficulty(difficulty).size),
      mineCount_(MinesweeperConfig::forDifficulty(difficulty).mineCount),
      random_(generatorFor(seed)),
      cells_(static_cast<std::size_t>(size_ * size_)) {
    // Sized for the up to 8 neighbours each opened cell can queue.
    queue_.reserve(cells_.size() * 8);
}

const MineCell& MinesweeperEngine::cellAt(int row, int col) const {
    // One shared default cell, returned by reference for every position outside the field.
    static const MineCell kOutside;
    return inside(row, col) ? cells_[static_cast<std::size_t>(indexOf(row, col))] : kOutside;
}

// Example: index 0 on an 8 x 8 field yields 3 neighbours, 1, 8 and 9, in that order.
int MinesweeperEngine::neighbors(int index, int (&out)[8]) const {
    const int row = index / size_;
    const int col = index % size_;
    int count = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if ((dr != 0 || dc != 0) && inside(row + dr, col + dc)) {
                out[count++] = indexOf(row + dr, col + dc);
            }
        }
    }
    return count;
}

void MinesweeperEngine::toggleFlag(int row, int col) {
    if (isOver() || !inside(row, col)) {
        return;
    }
    MineCell& cell = at(indexOf(row, col));
    if (cell.revealed) {
        return;
    }
    // Flags may be set before the mines are laid.
    cell = cell.copyWith({.flagged = !cell.flagged});
    flagsPlaced_ += cell.flagged ? 1 : -1;
}

void MinesweeperEngine::placeMinesSafeAround(int row, int col) {
    std::vector<int> candidates;
    candidates.reserve(cells_.size());
    for (int index = 0; index < size_ * size_; ++index) {
        const int r = index / size_;
        const int c = index % size_;
        // The 3 x 3 block around the first reveal is excluded: a corner excludes 4 cells, leaving
        // 60 candidates on easy's 8 x 8, and an inner cell excludes 9.
        const bool safe = r >= row - 1 && r <= row + 1 && c >= col - 1 && c <= col + 1;
        if (!safe) {
            candidates.push_back(index);
        }
    }
    random_.shuffle(candidates);
    // Caps the mine count at the number of candidates.
    const std::size_t mines = std::min(candidates.size(), static_cast<std::size_t>(mineCount_));
    for (std::size_t i = 0; i < mines; ++i) {
        MineCell& cell = at(candidates[i]);
        cell = cell.copyWith({.hasMine = true});  // a flag set before stays
    }
    int around[8];
    for (int index = 0; index < size_ * size_; ++index) {
        MineCell& cell = at(index);
        if (cell.hasMine) {
            continue;
        }
        int count = 0;
        const int n = neighbors(index, around);
        for (int k = 0; k < n; ++k) {
            count += at(around[k]).hasMine ? 1 : 0;
        }
        // Mine cells are skipped and keep adjacentMines 0.
        cell = cell.copyWith({.adjacentMines = count});
    }
    minesPlaced_ = true;
}

bool MinesweeperEngine::reveal(int row, int col) {
    if (isOver() || !inside(row, col)) {
        return false;
    }
    const int index = indexOf(row, col);
    // Checked before the mines are laid, so a reveal on a flag never triggers mine placement.
    if (at(index).flagged) {
        return false;
    }
    if (!minesPlaced_) {
        placeMinesSafeAround(row, col);
    }
    if (at(index).revealed) {
        // An already open cell cannot be opened again; the press becomes a chord instead.
        return chord(row, col);
    }
    if (at(index).hasMine) {
        lost_ = true;
        // A loss opens every mine without changing revealedCount_.
        openAllMines();
        return true;
    }
    flood(index);
    if (revealedCount_ == safeCellCount()) {
        won_ = true;
    }
    return true;
}

bool MinesweeperEngine::chord(int row, int col) {
    const int index = indexOf(row, col);
    const int shown = at(index).adjacentMines;
    // An open 0 has nothing to chord: its flood already opened its neighbours.
    if (shown == 0) {
        return false;
    }
    int around[8];
    const int n = neighbors(index, around);
    int flags = 0;
    for (int k = 0; k < n; ++k) {
        flags += at(around[k]).flagged ? 1 : 0;
    }
    // Flags must equal the shown number exactly; fewer or more refuses the chord.
    if (flags != shown) {
        return false;
    }
    bool changed = false;
    for (int k = 0; k < n; ++k) {
        // Read now: an earlier neighbour's flood may have opened this one.
        const MineCell& neighbour = at(around[k]);
        if (!neighbour.revealed && !neighbour.flagged) {
            // With a misplaced flag this reveal can hit a mine; once lost_ is set, the remaining
            // neighbours' reveals return false through isOver.
            changed = reveal(around[k] / size_, around[k] % size_) || changed;
        }
    }
    return changed;
}

void MinesweeperEngine::openAllMines() {
    for (MineCell& cell : cells_) {
        if (cell.hasMine) {
            cell = cell.copyWith({.revealed = true});
        }
    }
}

void MinesweeperEngine::flood(int start) {
    // First in, first out; a cell may be queued more than once and is skipped
    // when taken again.
    queue_.clear();
    queue_.push_back(start);
    int around[8];
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int index = queue_[head];
        MineCell& cell = at(index);
        // Duplicates, flags and mines are skipped here, so a flagged cell stops the flood.
        if (cell.revealed || cell.flagged || cell.hasMine) {
            continue;
        }
        cell = cell.copyWith({.revealed = true});
        ++revealedCount_;
        // A numbered cell is opened but does not spread the flood.
        if (cell.adjacentMines != 0) {
            continue;
        }
        const int n = neighbors(index, around);
        for (int k = 0; k < n; ++k) {
            if (!at(around[k]).revealed) {
                queue_.push_back(around[k]);
            }
        }
    }
}

}  // namespace tolvaren
