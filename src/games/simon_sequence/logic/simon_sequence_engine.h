#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <vector>

namespace tolvaren {

// Simon: four pads (0 to 3) light in a sequence that the player repeats;
// every repeated sequence grows by one pad until it reaches the target
// length of the level, whose repetition wins. One wrong pad loses. 40 points
// a correct pad, 300 more for the win. Seeded once at construction: a reset
// draws from the generator's following values.
class SimonSequenceEngine {
public:
    static constexpr int kPads = 4;
    static constexpr int kPointsPerPad = 40;
    static constexpr int kWinBonus = 300;

    // What a tap did.
    static constexpr int kWrongPad = -1;
    static constexpr int kInRound = 0;
    static constexpr int kRoundDone = 1;

    SimonSequenceEngine(int level, std::int64_t seed);

    // level / 3 + 6, held within [6, 15].
    static int targetLengthForLevel(int level);

    void reset();
    // kWrongPad, kRoundDone (the sequence grew or the game is won) or
    // kInRound (a correct pad within the sequence, or an ignored tap).
    int tapPad(int pad);

    int targetLength() const { return targetLength_; }
    const std::vector<int>& sequence() const { return sequence_; }
    int inputIndex() const { return inputIndex_; }
    std::int64_t score() const { return score_; }
    bool completed() const { return completed_; }
    bool failed() const { return failed_; }

private:
    int drawPad() { return static_cast<int>(random_.nextInt(kPads)); }

    SeededRandom random_;
    int targetLength_;
    std::vector<int> sequence_;
    int inputIndex_ = 0;
    std::int64_t score_ = 0;
    bool completed_ = false;
    bool failed_ = false;
};

}  // namespace tolvaren
