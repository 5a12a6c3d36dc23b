#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

enum class ReactionPhase { idle, waitingRed, goGreen, tooEarly, roundResult, finished };

// Five measured reactions: a tap arms a red wait, the view turns it green
// after nextWaitDuration(), and the next tap measures the time since green
// in whole milliseconds (at least 1). A tap on red is too early and records
// nothing. Times are readings of one monotonic microsecond clock.
class ReactionTestEngine {
public:
    static constexpr int kRounds = 5;
    static constexpr int kExtraWaitMs = 2200;
    static constexpr int kMinimumScore = 50;

    ReactionTestEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    static std::chrono::milliseconds baseWait(GameDifficulty difficulty);

    void handleTap(std::int64_t nowMicros);
    void triggerGreen(std::int64_t nowMicros);
    void beginWaiting();
    // The base wait of the difficulty plus a draw of 0..2199 ms.
    std::chrono::milliseconds nextWaitDuration();

    int averageMs() const;
    int score() const;

    GameDifficulty difficulty() const { return difficulty_; }
    ReactionPhase phase() const { return phase_; }
    const std::vector<int>& results() const { return results_; }
    std::optional<int> lastResultMs() const { return lastResultMs_; }
    std::int64_t greenAtMicros() const { return greenAtMicros_; }

    // For tests: the measured times so far.
    void setResults(std::vector<int> results) { results_ = std::move(results); }

private:
    GameDifficulty difficulty_;
    SeededRandom random_;
    ReactionPhase phase_ = ReactionPhase::idle;
    std::vector<int> results_;
    std::optional<int> lastResultMs_;
    std::int64_t greenAtMicros_ = 0;
};

}  // namespace tolvaren
