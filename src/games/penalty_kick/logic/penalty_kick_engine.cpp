/*
 * Runs the shoot-out's shots. The constructor makes a generator from the daily seed when one is
 * given, else an unseeded one. shootZone spends one shot, draws the keeper's dive from that
 * generator, and stores the shot zone, dive zone and outcome in public fields for the view to
 * draw. Every valid shot changes the generator's state, so the same seed and the same zones give
 * the same dives.
 */
#include "games/penalty_kick/logic/penalty_kick_engine.h"

#include <array>

namespace tolvaren {
namespace {

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

double PenaltyKickEngine::readProbability(GameDifficulty difficulty) {
    constexpr std::array<double, 4> kRead{0.16, 0.28, 0.40, 0.52};
    const auto index = static_cast<std::size_t>(difficulty);
    // An index past the four entries falls back to the second one, 0.28.
    return kRead[index < kRead.size() ? index : 1];
}

PenaltyKickEngine::PenaltyKickEngine(GameDifficulty difficultyIn, std::optional<std::int64_t> seed)
    : difficulty(difficultyIn), random_(makeRandom(seed)) {}

bool PenaltyKickEngine::shootZone(int zone) {
    // Rejects the shot before any random draw, so a bad zone or a spent shoot-out leaves the
    // seeded sequence where it was.
    if (shotsLeft < 1 || zone < 0 || zone >= kZones) {
        return false;
    }
    --shotsLeft;
    lastShotZone = zone;
    // One draw decides whether the keeper reads the shot; a guess takes a second.
    const bool read = random_.nextDouble() < readProbability(difficulty);
    // A guessed dive is uniform over all six zones and can still match the shot. The real save
    // chance is therefore p + (1 − p) / 6: with p = 0.16 that is 0.16 + 0.84 / 6 = 0.30.
    const int dive = read ? zone : static_cast<int>(random_.nextInt(kZones));
    lastKeeperZone = dive;
    const bool goal = dive != zone;
    lastGoal = goal;
    if (goal) {
        ++goals;
        score += kGoalPoints;
    }
    return goal;
}

}  // namespace tolvaren
