#pragma once

// A depth-first search for a solution of a tube sorting puzzle, for tests
// that play a whole game through a view. Header-only, so that each game's
// test folder can include it.

#include "games/common/rules/tube_sort_rules.h"

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tolvaren::testing {

using TubeMove = std::pair<int, int>;
// Applies the move from -> to to the tubes; false when the rules refuse it.
using ApplyTubeMove = std::function<bool(SortTubes&, int, int)>;

class TubeSortSearch {
public:
    explicit TubeSortSearch(ApplyTubeMove apply, std::size_t stateLimit = 2'000'000)
        : apply_(std::move(apply)), stateLimit_(stateLimit) {}

    std::optional<std::vector<TubeMove>> solve(const SortTubes& start) {
        seen_.clear();
        path_.clear();
        SortTubes tubes = start;
        if (search(tubes)) {
            return path_;
        }
        return std::nullopt;
    }

private:
    static bool uniform(const SortTube& tube) {
        for (auto unit : tube) {
            if (unit != tube.front()) return false;
        }
        return true;
    }

    bool search(const SortTubes& tubes) {
        if (TubeSortRules::allCompleteOrEmpty(tubes)) return true;
        if (seen_.size() >= stateLimit_ || !seen_.insert(tubes).second) return false;
        const int count = static_cast<int>(tubes.size());
        // Onto a matching colour first, into an empty tube last.
        for (int pass = 0; pass < 2; ++pass) {
            for (int from = 0; from < count; ++from) {
                const SortTube& source = tubes[static_cast<std::size_t>(from)];
                if (source.empty() || TubeSortRules::isCompleteOrEmpty(source)) continue;
                for (int to = 0; to < count; ++to) {
                    const bool empty = tubes[static_cast<std::size_t>(to)].empty();
                    if ((pass == 0) == empty || from == to) continue;
                    // Moving a tube of one colour into an empty one gains nothing.
                    if (empty && uniform(source)) continue;
                    SortTubes next = tubes;
                    if (!apply_(next, from, to)) continue;
                    path_.emplace_back(from, to);
                    if (search(next)) return true;
                    path_.pop_back();
                }
            }
        }
        return false;
    }

    ApplyTubeMove apply_;
    std::size_t stateLimit_;
    std::set<SortTubes> seen_;
    std::vector<TubeMove> path_;
};

}  // namespace tolvaren::testing
