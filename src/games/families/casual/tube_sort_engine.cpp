/*
 * Implements the tube sort rules. The constructor clamps the config counts and deals once. reset
 * cuts a shuffled pool into full colour tubes followed by empty ones. tapTube runs a two-tap cycle
 * through selected_: the first tap picks a non-empty tube, the second pours through canPour, then
 * counts the move, scores it and checks for the solve. setTubes replaces the position and leaves
 * the counters alone.
 */
#include "games/families/casual/tube_sort_engine.h"

#include <algorithm>
#include <cassert>

namespace tolvaren {

TubeSortEngine::TubeSortEngine(TubeSortConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    assert(config_.emptyTubes >= 1);
    // Clamping to zero keeps the sizes passed to insert and assign in reset from going negative.
    config_.colorCount = std::max(0, config_.colorCount);
    config_.capacity = std::max(0, config_.capacity);
    config_.emptyTubes = std::max(0, config_.emptyTubes);
    reset();
}

void TubeSortEngine::reset() {
    selected_.reset();
    moves_ = 0;
    score_ = 0;
    solved_ = false;
    std::vector<int> units;
    for (int c = 0; c < config_.colorCount; ++c) {
        units.insert(units.end(), static_cast<std::size_t>(config_.capacity), c);
    }
    random_.shuffle(units);
    // With colorCount 5, capacity 4 and emptyTubes 2, this makes 7 tubes; tube i takes pool units
    // 4i to 4i+3, and tubes 5 and 6 stay empty.
    tubes_.assign(static_cast<std::size_t>(config_.colorCount + config_.emptyTubes), {});
    for (int i = 0; i < config_.colorCount; ++i) {
        const auto from = units.begin() + static_cast<std::ptrdiff_t>(i) * config_.capacity;
        tubes_[static_cast<std::size_t>(i)].assign(from, from + config_.capacity);
    }
    // A deal that came out sorted gets its first tube's top unit moved onto
    // the first empty tube.
    if (checkSolved() && config_.colorCount > 0 && config_.emptyTubes > 0 && !tubes_.front().empty()) {
        // Index colorCount is the first empty tube. Tube 0 is now short of capacity, so
        // checkSolved no longer holds.
        tubes_[static_cast<std::size_t>(config_.colorCount)].push_back(tubes_.front().back());
        tubes_.front().pop_back();
    }
}

bool TubeSortEngine::checkSolved() const {
    // Each tube must be empty or hold exactly capacity units, all equal to its bottom one.
    return std::all_of(tubes_.begin(), tubes_.end(), [this](const std::vector<int>& tube) {
        return tube.empty() || (static_cast<int>(tube.size()) == config_.capacity &&
                                std::all_of(tube.begin(), tube.end(), [&](int v) { return v == tube.front(); }));
    });
}

bool TubeSortEngine::canPour(int from, int to) const {
    if (from == to || !validTube(from) || !validTube(to)) {
        return false;
    }
    const auto& source = tubes_[static_cast<std::size_t>(from)];
    const auto& target = tubes_[static_cast<std::size_t>(to)];
    return !source.empty() && static_cast<int>(target.size()) < config_.capacity &&
           (target.empty() || target.back() == source.back());
}

bool TubeSortEngine::tapTube(int index) {
    if (solved_ || !validTube(index)) {
        return false;
    }
    if (!selected_) {
        if (tubes_[static_cast<std::size_t>(index)].empty()) {
            return false;
        }
        selected_ = index;
        return true;
    }
    const int from = *selected_;
    selected_.reset();
    // Tapping the lifted tube again puts it down; this counts as accepted but is not a move.
    if (from == index) {
        return true;
    }
    if (!canPour(from, index)) {
        return false;
    }
    auto& source = tubes_[static_cast<std::size_t>(from)];
    auto& target = tubes_[static_cast<std::size_t>(index)];
    const int colour = source.back();
    int moved = 0;
    // Moves the whole top run while there is room. For example, a source ending 1,1 onto a target
    // of capacity 4 holding three units with a 1 on top moves only one unit, for 20 points.
    while (!source.empty() && source.back() == colour && static_cast<int>(target.size()) < config_.capacity) {
        target.push_back(colour);
        source.pop_back();
        ++moved;
    }
    // A pour counts as one move however many units it carried.
    ++moves_;
    score_ += kPointsPerUnit * moved;
    if (checkSolved()) {
        score_ += kSolveBonus;
        solved_ = true;
    }
    return true;
}

// Moves, score and solved are left unchanged, and no solve check runs.
void TubeSortEngine::setTubes(std::vector<std::vector<int>> tubes) {
    tubes_ = std::move(tubes);
    selected_.reset();
}

}  // namespace tolvaren
