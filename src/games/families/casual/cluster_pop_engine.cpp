/*
 * Plays a colour-cluster game on a rows × cols grid. A tap finds the same-coloured group joined
 * through shared edges and, if it is large enough, removes and scores it. Tiles then fall, empty
 * columns close up, and the end is checked. setGrid lets a caller replace the dealt grid with one
 * of the same shape.
 */
#include "games/families/casual/cluster_pop_engine.h"

#include <algorithm>

namespace tolvaren {

ClusterPopEngine::ClusterPopEngine(ClusterPopConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    // Negative sizes become 0, so an empty grid is allowed and the loops below simply do nothing.
    config_.rows = std::max(0, config_.rows);
    config_.cols = std::max(0, config_.cols);
    reset();
}

void ClusterPopEngine::reset() {
    score_ = 0;
    moves_ = 0;
    won_ = false;
    lost_ = false;
    // reset draws one colour per cell, in row-major order.
    grid_.assign(static_cast<std::size_t>(config_.rows), std::vector<int>(static_cast<std::size_t>(config_.cols)));
    for (auto& row : grid_) {
        for (int& cell : row) {
            cell = static_cast<int>(random_.nextInt(config_.colorCount));
        }
    }
}

bool ClusterPopEngine::inside(int row, int col) const {
    return row >= 0 && col >= 0 && row < config_.rows && col < config_.cols;
}

int ClusterPopEngine::cell(int row, int col) const {
    // Outside cells read as kEmpty, so the flood fill needs no separate bounds check.
    return inside(row, col) ? grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : kEmpty;
}

void ClusterPopEngine::setGrid(std::vector<std::vector<int>> grid) {
    // A grid of the wrong shape is ignored as a whole, leaving the current grid in place.
    if (static_cast<int>(grid.size()) != config_.rows) {
        return;
    }
    for (const auto& row : grid) {
        if (static_cast<int>(row.size()) != config_.cols) {
            return;
        }
    }
    grid_ = std::move(grid);
}

std::vector<ClusterPopEngine::Cell> ClusterPopEngine::findCluster(int row, int col) const {
    std::vector<Cell> found;
    const int colour = cell(row, col);
    if (colour == kEmpty) {
        return found;
    }
    // visited is flat (row × cols + col). Marking a cell when it is pushed keeps it from entering
    // the stack twice.
    std::vector<bool> visited(static_cast<std::size_t>(config_.rows * config_.cols), false);
    std::vector<Cell> stack{{row, col}};
    visited[static_cast<std::size_t>(row * config_.cols + col)] = true;
    while (!stack.empty()) {
        const Cell at = stack.back();
        stack.pop_back();
        found.push_back(at);
        // Pushed in reverse so that up, down, left, right are visited in that order.
        const Cell next[4] = {{at.first, at.second + 1}, {at.first, at.second - 1}, {at.first + 1, at.second},
                              {at.first - 1, at.second}};
        for (const Cell& n : next) {
            if (cell(n.first, n.second) != colour) {
                continue;
            }
            auto&& seen = visited[static_cast<std::size_t>(n.first * config_.cols + n.second)];
            if (!seen) {
                seen = true;
                stack.push_back(n);
            }
        }
    }
    return found;
}

bool ClusterPopEngine::tap(int row, int col) {
    if (won_ || lost_) {
        return false;
    }
    const std::vector<Cell> group = findCluster(row, col);
    // Groups that are too small, and taps on empty or outside cells, change nothing and do not
    // count as moves.
    if (group.empty() || static_cast<int>(group.size()) < config_.minCluster) {
        return false;
    }
    for (const Cell& at : group) {
        grid_[static_cast<std::size_t>(at.first)][static_cast<std::size_t>(at.second)] = kEmpty;
    }
    const int n = static_cast<int>(group.size());
    ++moves_;
    // The score grows with the square of the group size: 3 tiles give 90, 5 give 250.
    score_ += 10 * n * n;
    applyGravity();
    checkEnd();
    return true;
}

void ClusterPopEngine::applyGravity() {
    const int rows = config_.rows;
    const int cols = config_.cols;
    // Each column falls to the bottom, keeping the order of its tiles.
    for (int c = 0; c < cols; ++c) {
        // write walks up from the bottom, each tile is copied down to it, and everything above
        // write is then cleared. For example, a column [2, E, 1, E] from top to bottom becomes [E,
        // E, 2, 1].
        int write = rows - 1;
        for (int r = rows - 1; r >= 0; --r) {
            const int value = grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (value != kEmpty) {
                grid_[static_cast<std::size_t>(write)][static_cast<std::size_t>(c)] = value;
                --write;
            }
        }
        for (int r = write; r >= 0; --r) {
            grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = kEmpty;
        }
    }
    // Columns that still hold a tile close up to the left. After the fall a
    // column holds a tile exactly when its bottom cell does.
    if (rows == 0) {
        return;
    }
    const auto& bottom = grid_[static_cast<std::size_t>(rows - 1)];
    int write = 0;
    for (int c = 0; c < cols; ++c) {
        if (bottom[static_cast<std::size_t>(c)] == kEmpty) {
            continue;
        }
        // Example: bottom cells [E, 3, E, 1] move columns 1 and 3 to positions 0 and 1.
        if (write != c) {
            for (int r = 0; r < rows; ++r) {
                auto& line = grid_[static_cast<std::size_t>(r)];
                line[static_cast<std::size_t>(write)] = line[static_cast<std::size_t>(c)];
                line[static_cast<std::size_t>(c)] = kEmpty;
            }
        }
        ++write;
    }
}

void ClusterPopEngine::checkEnd() {
    // Checked in order: reaching the target wins without the clear bonus; otherwise an empty board
    // wins with kClearBonus; otherwise a board with no group of minCluster left loses.
    if (score_ >= config_.targetScore) {
        won_ = true;
        return;
    }
    const bool anyTile = std::any_of(grid_.begin(), grid_.end(), [](const std::vector<int>& row) {
        return std::any_of(row.begin(), row.end(), [](int v) { return v != kEmpty; });
    });
    if (!anyTile) {
        score_ += kClearBonus;
        won_ = true;
        return;
    }
    if (!hasValidMove()) {
        lost_ = true;
    }
}

bool ClusterPopEngine::hasValidMove() const {
    for (int r = 0; r < config_.rows; ++r) {
        for (int c = 0; c < config_.cols; ++c) {
            // Runs a flood fill from each tile until one group is large enough, so a full check
            // can cost one fill per tile.
            if (cell(r, c) != kEmpty && static_cast<int>(findCluster(r, c).size()) >= config_.minCluster) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace tolvaren
