/*
 * Runs the reaction test's phase machine. handleTap moves between phases and records times.
 * triggerGreen is called by the view when its wait timer fires, and nextWaitDuration draws the
 * length of that wait from the seeded generator. averageMs and score summarise the recorded
 * results. After kRounds measurements the phase is finished and further taps change nothing.
 */
#include "games/reaction_test/logic/reaction_test_engine.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tolvaren {

ReactionTestEngine::ReactionTestEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), random_(seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom()) {}

std::chrono::milliseconds ReactionTestEngine::baseWait(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return std::chrono::milliseconds(1200);
        case GameDifficulty::hard: return std::chrono::milliseconds(1800);
        case GameDifficulty::expert: return std::chrono::milliseconds(2000);
        // Normal falls through to the shared 1500 ms return, which also covers any value outside
        // the enumeration.
        case GameDifficulty::normal: break;
    }
    return std::chrono::milliseconds(1500);
}

void ReactionTestEngine::beginWaiting() {
    phase_ = ReactionPhase::waitingRed;
    lastResultMs_.reset();
}

void ReactionTestEngine::handleTap(std::int64_t nowMicros) {
    switch (phase_) {
        case ReactionPhase::idle:
        case ReactionPhase::tooEarly:
        case ReactionPhase::roundResult:
            beginWaiting();
            break;
        case ReactionPhase::waitingRed:
            phase_ = ReactionPhase::tooEarly;
            break;
        case ReactionPhase::goGreen: {
            // Microseconds are rounded to whole milliseconds: 253 499 µs gives 253 and 253 500 µs
            // gives 254. The max with 1 keeps a zero or negative difference from being stored.
            const auto ms = static_cast<int>(std::llround(static_cast<double>(nowMicros - greenAtMicros_) / 1000.0));
            const int result = std::max(1, ms);
            lastResultMs_ = result;
            results_.push_back(result);
            // With kRounds = 5, the fifth result moves to finished instead of roundResult.
            phase_ =
                static_cast<int>(results_.size()) >= kRounds ? ReactionPhase::finished : ReactionPhase::roundResult;
            break;
        }
        case ReactionPhase::finished:
            break;
    }
}

void ReactionTestEngine::triggerGreen(std::int64_t nowMicros) {
    // Only a red wait turns green. A timer firing after a too-early tap or in any other phase
    // changes nothing.
    if (phase_ == ReactionPhase::waitingRed) {
        phase_ = ReactionPhase::goGreen;
        greenAtMicros_ = nowMicros;
    }
}

std::chrono::milliseconds ReactionTestEngine::nextWaitDuration() {
    return baseWait(difficulty_) + std::chrono::milliseconds(random_.nextInt(kExtraWaitMs));
}

int ReactionTestEngine::averageMs() const {
    if (results_.empty()) {
        return 0;
    }
    const double sum = std::accumulate(results_.begin(), results_.end(), 0.0);
    return static_cast<int>(std::llround(sum / static_cast<double>(results_.size())));
}

int ReactionTestEngine::score() const {
    if (results_.empty()) {
        return 0;
    }
    // An average of 240 ms scores 760. Averages above 950 ms are raised to the floor of 50.
    return std::max(1000 - averageMs(), kMinimumScore);
}

}  // namespace tolvaren
