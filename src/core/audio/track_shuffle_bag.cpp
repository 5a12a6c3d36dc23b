/*
 * Deals the current round from bag_ by position_; when the round runs out, refills and reshuffles
 * it, moving the last dealt track off the front.
 */
#include "core/audio/track_shuffle_bag.h"

#include <utility>

namespace tolvaren {

TrackShuffleBag::TrackShuffleBag(int trackCount, SeededRandom random)
    : trackCount_(trackCount), random_(random) {}

int TrackShuffleBag::next() {
    if (!bag_.empty() && position_ < bag_.size()) {
        lastTrack_ = bag_[position_++];
        return lastTrack_;
    }
    bag_.clear();
    for (int index = 0; index < trackCount_; ++index) {
        bag_.push_back(index);
    }
    random_.shuffle(bag_);
    // A fresh round that would repeat the previous track swaps its front with an entry from index
    // 1 onward.
    if (bag_.size() > 1 && bag_.front() == lastTrack_) {
        const auto j = random_.nextInt(static_cast<std::int64_t>(bag_.size()) - 1);
        std::swap(bag_[0], bag_[static_cast<std::size_t>(j) + 1]);
    }
    if (bag_.empty()) {
        return -1;
    }
    position_ = 1;
    lastTrack_ = bag_.front();
    return lastTrack_;
}

}  // namespace tolvaren
