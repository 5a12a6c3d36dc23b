/*
 * Runs the drop merge rules on a grid of tier numbers, where 0 is empty. dropInColumn is the only
 * move: it places nextTier_ in the first free cell next to the column's pile, resolves merges from
 * that cell, draws the next tier and then decides win or loss. After every merge round the grid is
 * compacted against its base, which lets the landing search stop at the first empty cell. The
 * constructor and reset share one SeededRandom, so successive games continue its sequence.
 */
#include "games/families/casual/drop_merge_engine.h"

#include <algorithm>
#include <cassert>

namespace tolvaren {

DropMergeEngine::DropMergeEngine(DropMergeConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    assert(!config_.labels.empty());
    // Negative sizes become 0, giving an empty grid in which every drop is refused.
    config_.rows = std::max(0, config_.rows);
    config_.cols = std::max(0, config_.cols);
    reset();
}

int DropMergeEngine::drawTier() {
    return static_cast<int>(random_.nextInt(3)) + 1;
}

void DropMergeEngine::reset() {
    score_ = 0;
    drops_ = 0;
    won_ = false;
    lost_ = false;
    grid_.assign(static_cast<std::size_t>(config_.rows), std::vector<int>(static_cast<std::size_t>(config_.cols), 0));
    // reset consumes one draw, so a new game continues the generator instead of repeating the
    // first deal.
    nextTier_ = drawTier();
}

int DropMergeEngine::cell(int row, int col) const {
    return inside(row, col) ? grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : 0;
}

void DropMergeEngine::setGrid(std::vector<std::vector<int>> grid) {
    // A grid of the wrong shape is ignored without notice.
    if (static_cast<int>(grid.size()) != config_.rows ||
        std::any_of(grid.begin(), grid.end(), [this](const auto& row) { return static_cast<int>(row.size()) != config_.cols; })) {
        return;
    }
    grid_ = std::move(grid);
}

bool DropMergeEngine::dropInColumn(int col) {
    if (won_ || lost_ || col < 0 || col >= config_.cols) {
        return false;
    }
    int landing = -1;
    if (config_.shootFromBottom) {
        // Shooting up searches from the top and falling searches from the bottom; because columns
        // stay compact, the first empty cell met is the one next to the pile.
        for (int r = 0; r < config_.rows && landing < 0; ++r) {
            if (at(r, col) == 0) {
                landing = r;
            }
        }
    } else {
        for (int r = config_.rows - 1; r >= 0 && landing < 0; --r) {
            if (at(r, col) == 0) {
                landing = r;
            }
        }
    }
    if (landing < 0) {
        return false;
    }
    at(landing, col) = nextTier_;
    ++drops_;
    resolveMerges(landing, col);
    // The next tier is drawn only after an accepted drop.
    nextTier_ = drawTier();

    const bool reached = std::any_of(grid_.begin(), grid_.end(), [this](const std::vector<int>& row) {
        return std::any_of(row.begin(), row.end(), [this](int t) { return t >= config_.targetTier; });
    });
    if (reached) {
        won_ = true;
        return true;
    }
    // Loss checks only the entry row: the top row when falling, the bottom row when shooting up.
    // Because the win returns early, a win is never also a loss.
    const int entry = config_.shootFromBottom ? config_.rows - 1 : 0;
    bool open = false;
    for (int c = 0; c < config_.cols && !open; ++c) {
        open = at(entry, c) == 0;
    }
    lost_ = !open;
    return true;
}

void DropMergeEngine::resolveMerges(int row, int col) {
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // up, down, left, right
    bool merged = true;
    while (merged) {
        merged = false;
        // The tier is re-read each round: after compaction the landing cell may hold another tile
        // or be empty, and an empty cell stops the chain.
        const int tier = at(row, col);
        if (tier < 1) {
            return;
        }
        for (const auto& step : kSteps) {
            const int r = row + step[0];
            const int c = col + step[1];
            if (inside(r, c) && at(r, c) == tier) {
                at(r, c) = 0;
                at(row, col) = tier + 1;
                // Two tier-2 tiles make tier 3 and score 5 × 8 = 40. The shift is capped at 30 to
                // stay in int range.
                score_ += 5 * (1 << std::min(tier + 1, 30));
                merged = true;
                break;
            }
        }
        // Compaction runs after every round, including the last one in which nothing merged.
        compactColumns();
    }
}

void DropMergeEngine::compactColumns() {
    std::vector<int> tiles;
    for (int c = 0; c < config_.cols; ++c) {
        tiles.clear();
        // Tiles are gathered top to bottom, so their order is kept. For example, with 6 rows and a
        // 2 above a 1 while falling, the 2 lands at row 4 and the 1 at row 5.
        for (int r = 0; r < config_.rows; ++r) {
            if (at(r, c) != 0) {
                tiles.push_back(at(r, c));
                at(r, c) = 0;
            }
        }
        const int count = static_cast<int>(tiles.size());
        for (int i = 0; i < count; ++i) {
            // Against the bottom when tiles fall, against the top when shot up.
            const int r = config_.shootFromBottom ? i : config_.rows - count + i;
            at(r, c) = tiles[static_cast<std::size_t>(i)];
        }
    }
}

}  // namespace tolvaren
