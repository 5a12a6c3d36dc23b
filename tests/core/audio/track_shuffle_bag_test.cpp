/*
 * Checks a shuffle bag that deals track indices. Each run of as many draws as there are tracks
 * must be a permutation. A track never follows itself unless there is only one track. Unseeded
 * bags must draw differently.
 */
#include "core/audio/track_shuffle_bag.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

TEST(TrackShuffleBag, EveryRoundDealsEachTrackOnceAndNeverRepeatsAcrossRounds) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        TrackShuffleBag bag(20, SeededRandom(seed));
        EXPECT_EQ(bag.lastTrack(), -1);
        // Carried across rounds, so the first draw of a new round is also checked against the last
        // draw of the round before.
        int previous = -1;
        for (int round = 0; round < 4; ++round) {
            std::set<int> seen;
            for (int draw = 0; draw < 20; ++draw) {
                const int track = bag.next();
                ASSERT_NE(track, previous) << "seed " << seed << " round " << round << " draw " << draw;
                ASSERT_GE(track, 0);
                ASSERT_LT(track, 20);
                seen.insert(track);
                EXPECT_EQ(bag.lastTrack(), track);
                previous = track;
            }
            // Twenty in-range draws with twenty distinct values means the round was a full
            // permutation of the tracks.
            ASSERT_EQ(seen.size(), 20u) << "seed " << seed << " round " << round;
        }
    }
}

TEST(TrackShuffleBag, SingleTrackRepeatsItself) {
    // With one track the no-repeat rule cannot hold, so index 0 comes back on every draw.
    TrackShuffleBag bag(1, SeededRandom(7));
    EXPECT_EQ(bag.next(), 0);
    EXPECT_EQ(bag.next(), 0);
}

TEST(TrackShuffleBag, UnseededBagsDiffer) {
    // Two unseeded bags dealing the same 20-track order has a chance of 1 in 20!.
    TrackShuffleBag first(20);
    TrackShuffleBag second(20);
    std::vector<int> a;
    std::vector<int> b;
    for (int draw = 0; draw < 20; ++draw) {
        a.push_back(first.next());
        b.push_back(second.next());
    }
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace tolvaren
