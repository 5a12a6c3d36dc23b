#pragma once

// A small search for the sliding puzzle tests: iterative deepening A* with
// the Manhattan distance, which solves any solvable 3 x 3 board in few
// steps. The answer is the list of cells the blank visits, one neighbour at
// a time; tapping each of them in turn solves the board.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tolvaren::testing {

class EightPuzzleSolver {
public:
    explicit EightPuzzleSolver(std::vector<std::int64_t> board) : board_(std::move(board)) {}

    // Empty when the board is solved already or has no solution within 40 moves.
    std::vector<int> solve() {
        for (int bound = distance(); bound <= 40; ++bound) {
            path_.clear();
            if (search(0, bound, -1)) return path_;
        }
        return {};
    }

private:
    int distance() const {
        int sum = 0;
        for (int i = 0; i < 9; ++i) {
            const auto home = static_cast<int>(board_[static_cast<std::size_t>(i)]) - 1;
            if (home >= 0) sum += std::abs(i / 3 - home / 3) + std::abs(i % 3 - home % 3);
        }
        return sum;
    }

    bool search(int depth, int bound, int previousBlank) {
        const int h = distance();
        if (h == 0) return true;
        if (depth + h > bound) return false;
        const int blank = static_cast<int>(std::find(board_.begin(), board_.end(), 0) - board_.begin());
        const int r = blank / 3;
        const int c = blank % 3;
        const std::array<std::pair<bool, int>, 4> next{
            {{r > 0, blank - 3}, {r < 2, blank + 3}, {c > 0, blank - 1}, {c < 2, blank + 1}}};
        for (const auto& [inside, cell] : next) {
            if (!inside || cell == previousBlank) continue;
            std::swap(board_[static_cast<std::size_t>(blank)], board_[static_cast<std::size_t>(cell)]);
            path_.push_back(cell);
            if (search(depth + 1, bound, blank)) return true;
            path_.pop_back();
            std::swap(board_[static_cast<std::size_t>(blank)], board_[static_cast<std::size_t>(cell)]);
        }
        return false;
    }

    std::vector<std::int64_t> board_;
    std::vector<int> path_;
};

}  // namespace tolvaren::testing
