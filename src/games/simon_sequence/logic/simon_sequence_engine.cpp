/*
 * Keeps the state of one Simon game: the pad sequence, the index of the pad the player must tap
 * next, the score and the end flags. The generator is seeded once, and each reset deals a two-pad
 * sequence from it. tapPad checks a tap against sequence_[inputIndex_] and, at the end of the
 * sequence, either grows it by one pad and starts over at index 0, or wins.
 */
#include "games/simon_sequence/logic/simon_sequence_engine.h"

#include <algorithm>

namespace tolvaren {

SimonSequenceEngine::SimonSequenceEngine(int level, std::int64_t seed)
    : random_(static_cast<std::uint64_t>(seed)), targetLength_(targetLengthForLevel(level)) {
    reset();
}

int SimonSequenceEngine::targetLengthForLevel(int level) {
    // Level 0 gives 6, level 9 gives 9, and level 30 gives 16, held to 15.
    return std::clamp(level / 3 + 6, 6, 15);
}

void SimonSequenceEngine::reset() {
    sequence_.clear();
    const int first = drawPad();
    const int second = drawPad();
    sequence_ = {first, second};
    inputIndex_ = 0;
    score_ = 0;
    completed_ = false;
    failed_ = false;
}

int SimonSequenceEngine::tapPad(int pad) {
    if (completed_ || failed_) {
        return kInRound;
    }
    // On a wrong pad the points already earned stay; later taps are ignored.
    if (pad != sequence_[static_cast<std::size_t>(inputIndex_)]) {
        failed_ = true;
        return kWrongPad;
    }
    ++inputIndex_;
    score_ += kPointsPerPad;
    if (inputIndex_ < static_cast<int>(sequence_.size())) {
        return kInRound;
    }
    if (static_cast<int>(sequence_.size()) < targetLength_) {
        sequence_.push_back(drawPad());
        inputIndex_ = 0;
        return kRoundDone;
    }
    score_ += kWinBonus;
    completed_ = true;
    return kRoundDone;
}

}  // namespace tolvaren
