/*
 * Runs triple tile rounds. reset deals a shuffled board of symbol indices. tapBoard moves one tile
 * into the sorted tray, clears a completed group, then decides a win or a loss. setPosition
 * installs a given board and tray.
 */
#include "games/families/casual/triple_tile_engine.h"

#include <algorithm>
#include <cassert>

namespace tolvaren {

TripleTileEngine::TripleTileEngine(TripleTileConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    // The assert checks only in debug builds. A group larger than the seven-slot tray could never
    // form.
    assert(config_.matchGroupSize >= 1 && config_.matchGroupSize <= kTrayCapacity);
    reset();
}

void TripleTileEngine::reset() {
    tray_.clear();
    score_ = 0;
    moves_ = 0;
    won_ = false;
    lost_ = false;
    board_.clear();
    // Example: 8 symbols, groups of 3 and 2 sets give 6 tiles of each symbol, 48 in all. A
    // negative size counts as 0.
    const int perSymbol = std::max(0, config_.matchGroupSize) * std::max(0, config_.setsPerSymbol);
    for (int s = 0; s < config_.symbolCount; ++s) {
        board_.insert(board_.end(), static_cast<std::size_t>(perSymbol), s);
    }
    random_.shuffle(board_);
}

bool TripleTileEngine::tapBoard(int index) {
    if (won_ || lost_ || index < 0 || index >= static_cast<int>(board_.size())) {
        return false;
    }
    int& cell = board_[static_cast<std::size_t>(index)];
    if (cell == kEmpty || static_cast<int>(tray_.size()) >= kTrayCapacity) {
        return false;
    }
    const int symbol = cell;
    cell = kEmpty;
    // upper_bound keeps the tray ascending. With a group size of 3, taking a 1 into [1, 1, 4]
    // gives [1, 1, 1, 4]; the three 1s then clear for 300, leaving [4].
    tray_.insert(std::upper_bound(tray_.begin(), tray_.end(), symbol), symbol);
    ++moves_;

    // Only the symbol just taken can complete a group; its tiles stand
    // together in the sorted tray.
    const auto first = std::lower_bound(tray_.begin(), tray_.end(), symbol);
    const auto count = std::upper_bound(tray_.begin(), tray_.end(), symbol) - first;
    if (count >= config_.matchGroupSize) {
        tray_.erase(first, first + config_.matchGroupSize);
        score_ += kPointsPerTile * config_.matchGroupSize;
    }

    const bool boardEmpty = std::all_of(board_.begin(), board_.end(), [](int v) { return v == kEmpty; });
    if (boardEmpty && tray_.empty()) {
        score_ += kClearBonus;
        won_ = true;
    } else if (static_cast<int>(tray_.size()) >= kTrayCapacity) {
        lost_ = true;
    }
    return true;
}

void TripleTileEngine::setPosition(std::vector<int> board, std::vector<int> tray) {
    // Sorting gives the ascending order that the bound searches in tapBoard depend on.
    std::sort(tray.begin(), tray.end());
    board_ = std::move(board);
    tray_ = std::move(tray);
}

}  // namespace tolvaren
