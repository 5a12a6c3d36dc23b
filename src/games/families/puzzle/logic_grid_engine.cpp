/*
 * Deals and plays logic grid puzzles from one seeded random sequence. reset clears every grid and
 * counter, then deals by mode: dealLatin builds a shuffled cyclic Latin square and reveals some
 * cells as fixed, while dealBinary draws on/off cells and sums their clues. setCell, toggleBinary
 * and applyHint refuse after a win, change board_, count a move and call checkWin. checkWin judges
 * the board by the rules, not by comparing it with solution_.
 */
#include "games/families/puzzle/logic_grid_engine.h"

#include <algorithm>
#include <numeric>

namespace tolvaren {

LogicGridEngine::LogicGridEngine(LogicGridConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    // A negative size is clamped to 0 so the size_t casts stay in range; size 0 deals nothing.
    config_.size = std::max(0, config_.size);
    reset();
}

// random_ is not reseeded, so each reset deals the next puzzle of the same seeded sequence.
void LogicGridEngine::reset() {
    score_ = 0;
    moves_ = 0;
    won_ = false;
    selected_.reset();
    const auto n = static_cast<std::size_t>(size());
    solution_.assign(n, std::vector<int>(n, 0));
    board_.assign(n, std::vector<int>(n, 0));
    fixed_.assign(n, std::vector<bool>(n, false));
    rowClues_.assign(n, 0);
    colClues_.assign(n, 0);
    if (n == 0) {
        return;
    }
    if (config_.mode == LogicGridMode::latinNumbers) {
        dealLatin();
    } else {
        dealBinary();
    }
}

void LogicGridEngine::dealLatin() {
    const int n = size();
    std::vector<int> symbols(static_cast<std::size_t>(n));
    std::iota(symbols.begin(), symbols.end(), 1);
    std::vector<int> rows(static_cast<std::size_t>(n));
    std::iota(rows.begin(), rows.end(), 0);
    std::vector<int> cols = rows;
    random_.shuffle(symbols);
    random_.shuffle(rows);
    random_.shuffle(cols);
    // Cell (i, j) takes symbols[(rows[i] + cols[j]) % n], and since rows and cols are permutations
    // each row and column gets every symbol once. With n = 3, rows = [2,0,1], cols = [1,2,0] and
    // symbols = [3,1,2], row 0 uses indices 0,1,2 and reads 3,1,2.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            solution_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = symbols[static_cast<std::size_t>(
                (rows[static_cast<std::size_t>(i)] + cols[static_cast<std::size_t>(j)]) % n)];
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // One draw per cell, in row-major order, decides whether it is given, so changing the
            // loop order changes the puzzle a seed yields.
            if (config_.clueRatio > random_.nextDouble()) {
                board_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    solution_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                fixed_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
            }
        }
    }
    // The top-left cell is always left blank and editable, so every latin puzzle has at least one
    // cell to fill.
    board_[0][0] = 0;
    fixed_[0][0] = false;
}

void LogicGridEngine::dealBinary() {
    const auto n = static_cast<std::size_t>(size());
    for (auto& line : solution_) {
        for (int& cell : line) {
            cell = random_.nextDouble() < kOnChance ? 1 : 0;
        }
    }
    // Forcing the top-left cell on makes at least one row clue and one column clue non-zero; a row
    // 1,0,1 gets clue 2.
    solution_[0][0] = 1;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            rowClues_[i] += solution_[i][j];
            colClues_[j] += solution_[i][j];
        }
    }
}

int LogicGridEngine::value(int row, int col) const {
    return inside(row, col) ? board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : 0;
}

bool LogicGridEngine::isFixed(int row, int col) const {
    return inside(row, col) && fixed_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool LogicGridEngine::setCell(int row, int col, int value) {
    // Value 0 is accepted and clears the cell; values above n, given cells and binary mode are
    // refused.
    if (won_ || config_.mode != LogicGridMode::latinNumbers || !inside(row, col) || isFixed(row, col) || value < 0 ||
        value > size()) {
        return false;
    }
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    board_[r][c] = value;
    ++moves_;
    // Points come only for matching the dealt solution, even though checkWin accepts any valid
    // square.
    if (value > 0 && value == solution_[r][c]) {
        score_ += kEntryPoints;
    }
    checkWin();
    return true;
}

bool LogicGridEngine::toggleBinary(int row, int col) {
    if (won_ || config_.mode != LogicGridMode::binaryClues || !inside(row, col)) {
        return false;
    }
    auto& cell = board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    cell = cell == 1 ? 0 : 1;
    ++moves_;
    // Every switch scores, right or wrong.
    score_ += kTogglePoints;
    checkWin();
    return true;
}

bool LogicGridEngine::applyHint() {
    if (won_) {
        return false;
    }
    for (std::size_t r = 0; r < board_.size(); ++r) {
        for (std::size_t c = 0; c < board_[r].size(); ++c) {
            // Given cells always match, so in latin mode a hint lands on a blank or wrong cell; it
            // counts a move but adds no points.
            if (board_[r][c] != solution_[r][c]) {
                board_[r][c] = solution_[r][c];
                ++moves_;
                checkWin();
                return true;
            }
        }
    }
    return false;
}

void LogicGridEngine::checkWin() {
    const int n = size();
    bool solved = true;
    if (config_.mode == LogicGridMode::latinNumbers) {
        const auto distinctLine = [n](auto valueAt) {
            std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
            for (int k = 0; k < n; ++k) {
                const int v = valueAt(k);
                if (v <= 0 || v > n || seen[static_cast<std::size_t>(v)]) {
                    return false;
                }
                seen[static_cast<std::size_t>(v)] = true;
            }
            return true;
        };
        for (int i = 0; i < n && solved; ++i) {
            solved = distinctLine([&](int k) { return value(i, k); });
        }
        for (int j = 0; j < n && solved; ++j) {
            solved = distinctLine([&](int k) { return value(k, j); });
        }
    } else {
        // Row i and column i are counted in one pass, and the loop stops at the first line that
        // misses its clue.
        for (int i = 0; i < n && solved; ++i) {
            int rowCount = 0;
            int colCount = 0;
            for (int k = 0; k < n; ++k) {
                rowCount += value(i, k) == 1 ? 1 : 0;
                colCount += value(k, i) == 1 ? 1 : 0;
            }
            solved = rowCount == rowClues_[static_cast<std::size_t>(i)] &&
                     colCount == colClues_[static_cast<std::size_t>(i)];
        }
    }
    // The bonus is added once, because every input is refused once won_ is set.
    if (solved) {
        score_ += kWinBonus;
        won_ = true;
    }
}

}  // namespace tolvaren
