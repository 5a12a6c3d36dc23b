#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>

namespace tolvaren {

// A five-shot shoot-out at a goal of six zones (0, 1, 2 along the top,
// 3, 4, 5 along the bottom). For each shot the keeper reads it with the
// difficulty's probability and otherwise dives to a zone at random; a shot
// into another zone than the dive is a goal worth 200. Three goals win.
class PenaltyKickEngine {
public:
    static constexpr int kZones = 6;
    static constexpr int kShots = 5;
    static constexpr int kGoalPoints = 200;
    static constexpr int kGoalsToWin = 3;

    // The chance that the keeper reads the shot.
    static double readProbability(GameDifficulty difficulty);

    // Seeded with `seed` when given (the daily challenge), else unseeded.
    PenaltyKickEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // Shoots at `zone`; true on a goal. Once the shots are used up, or for a
    // zone outside 0..5, false with nothing changed and nothing drawn.
    bool shootZone(int zone);

    bool over() const { return shotsLeft < 1; }
    bool won() const { return goals >= kGoalsToWin; }

    GameDifficulty difficulty;
    int shotsLeft = kShots;
    int goals = 0;
    int score = 0;
    std::optional<int> lastShotZone;
    std::optional<int> lastKeeperZone;
    std::optional<bool> lastGoal;

private:
    SeededRandom random_;
};

}  // namespace tolvaren
