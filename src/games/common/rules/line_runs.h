#pragma once

#include <array>

namespace tolvaren {

// The four axes along which a line of stones or discs runs on a grid, as
// (row, column) steps: horizontal, vertical, diagonal and anti-diagonal. Each
// is looked along in both senses.
inline constexpr std::array<std::array<int, 2>, 4> kLineAxes{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

// The number of consecutive cells holding `value` beyond (row, col) along
// (dr, dc) on a rows × cols grid, stopping at the edge or at the first other
// cell. `cellAt(row, col)` reads a cell; the start cell is not read.
template <class CellAt>
int lineRun(int rows, int cols, int row, int col, int dr, int dc, int value, const CellAt& cellAt) {
    int n = 0;
    int r = row + dr;
    int c = col + dc;
    while (r >= 0 && r < rows && c >= 0 && c < cols && cellAt(r, c) == value) {
        ++n;
        r += dr;
        c += dc;
    }
    return n;
}

// Whether a piece of `value` on (row, col) stands in a line of at least
// `length` cells of `value` along one of the axes (tried in kLineAxes order).
template <class CellAt>
bool makesLine(int rows, int cols, int row, int col, int value, int length, const CellAt& cellAt) {
    for (const auto& [dr, dc] : kLineAxes) {
        if (1 + lineRun(rows, cols, row, col, -dr, -dc, value, cellAt) +
                lineRun(rows, cols, row, col, dr, dc, value, cellAt) >=
            length) {
            return true;
        }
    }
    return false;
}

}  // namespace tolvaren
