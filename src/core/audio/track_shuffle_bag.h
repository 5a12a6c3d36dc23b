#pragma once

#include "core/random/seeded_random.h"

#include <vector>

namespace tolvaren {

// Deals track indexes 0 .. trackCount-1 in shuffled rounds: every track once
// per round, and the first track of a new round is never the one dealt just
// before it.
class TrackShuffleBag {
public:
    explicit TrackShuffleBag(int trackCount, SeededRandom random = SeededRandom());

    int next();
    // The index dealt last, -1 before the first deal.
    int lastTrack() const { return lastTrack_; }

private:
    int trackCount_;
    SeededRandom random_;
    std::vector<int> bag_;
    std::size_t position_ = 0;
    int lastTrack_ = -1;
};

}  // namespace tolvaren
