/*
 * Runs launch brick rounds over a grid of hit points, with row 0 at the top. reset clears the grid
 * and spawns two rows. fireColumn damages one column from the bottom up, raises the power every
 * third shot and checks the goal; otherwise it spawns the next row and checks for a loss. setGrid
 * replaces the grid only when its size matches the config.
 */
#include "games/families/casual/launch_brick_engine.h"

#include <algorithm>

namespace tolvaren {

LaunchBrickEngine::LaunchBrickEngine(LaunchBrickConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    // Negative sizes become 0. An empty grid then makes spawnTopRow do nothing, and every
    // fireColumn call is refused.
    config_.rows = std::max(0, config_.rows);
    config_.cols = std::max(0, config_.cols);
    reset();
}

void LaunchBrickEngine::reset() {
    power_ = kStartPower;
    score_ = 0;
    shots_ = 0;
    won_ = false;
    lost_ = false;
    hpGrid_.assign(static_cast<std::size_t>(config_.rows), std::vector<int>(static_cast<std::size_t>(config_.cols), 0));
    spawnTopRow();
    spawnTopRow();
}

void LaunchBrickEngine::spawnTopRow() {
    if (hpGrid_.empty()) {
        return;
    }
    // Each row takes the one above it, working upward, so the old bottom row is discarded and row
    // 0 is left for new bricks. With one row the loop does not run.
    for (std::size_t i = hpGrid_.size() - 1; i >= 1; --i) {
        hpGrid_[i] = hpGrid_[i - 1];
    }
    for (int& hp : hpGrid_.front()) {
        hp = random_.nextDouble() < kBrickChance ? static_cast<int>(random_.nextInt(power_ + 2)) + 1 : 0;
    }
}

bool LaunchBrickEngine::fireColumn(int col) {
    if (won_ || lost_ || col < 0 || col >= config_.cols) {
        return false;
    }
    int budget = power_;
    // Example with power 2: a column holding 3 above 1 at the bottom first takes the 1 (25 + 40 =
    // 65 points), then 1 from the 3 (25 more), leaving it at 2.
    for (int r = config_.rows - 1; r >= 0 && budget > 0; --r) {
        int& hp = hpGrid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
        if (hp <= 0) {
            continue;
        }
        const int dealt = std::min(budget, hp);
        hp -= dealt;
        score_ += kPointsPerHit * dealt;
        if (hp == 0) {
            score_ += kPointsPerKill;
        }
        budget -= dealt;
    }
    ++shots_;
    if (shots_ % kShotsPerPowerUp == 0) {
        ++power_;
    }
    // The win check comes before spawning, so a winning shot adds no row and sets no loss.
    if (score_ >= config_.targetScore) {
        won_ = true;
        return true;
    }
    spawnTopRow();
    if (!hpGrid_.empty()) {
        const auto& bottom = hpGrid_.back();
        // The loss tests the row that was just shifted into the bottom.
        lost_ = std::any_of(bottom.begin(), bottom.end(), [](int hp) { return hp > 0; });
    }
    return true;
}

void LaunchBrickEngine::setGrid(std::vector<std::vector<int>> grid) {
    if (static_cast<int>(grid.size()) != config_.rows ||
        std::any_of(grid.begin(), grid.end(), [this](const auto& row) { return static_cast<int>(row.size()) != config_.cols; })) {
        return;
    }
    hpGrid_ = std::move(grid);
}

}  // namespace tolvaren
