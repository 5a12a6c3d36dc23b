/*
 * Checks the penalty shoot-out engine by replaying its keeper draws on a mirror generator that has
 * the same seed. On each shot the keeper reads the shot with the difficulty's probability and
 * dives to that zone; otherwise it dives to one of six zones drawn uniformly. planFor uses a
 * copied generator to look ahead and picks zones that give an exact goal count over five shots.
 * The tests then check 200 points a goal, a win from three goals, the read probabilities, invalid
 * zones that consume neither a shot nor a draw, and repeatable dives.
 */
#include "games/penalty_kick/logic/penalty_kick_engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tolvaren {
namespace {

// The keeper's next dive for a shot at `zone`, read from a generator of
// the same seed in the same order as the engine draws.
int predictDive(SeededRandom& mirror, double read, int zone) {
    // A read uses one draw, and a miss uses a second draw for the zone. The mirror must therefore
    // be advanced by this same call for every shot, or later predictions drift.
    return mirror.nextDouble() < read ? zone : static_cast<int>(mirror.nextInt(6));
}

// Zones that make `goals` goals from five shots with this seed, when the
// keeper's reads allow it.
std::optional<std::vector<int>> planFor(std::int64_t seed, GameDifficulty difficulty, int goals) {
    SeededRandom mirror(static_cast<std::uint64_t>(seed));
    const double read = PenaltyKickEngine::readProbability(difficulty);
    std::vector<int> zones;
    int scored = 0;
    for (int shot = 0; shot < 5; ++shot) {
        // The copy looks ahead at this shot's draws without advancing mirror; mirror is advanced
        // afterwards with the chosen zone.
        SeededRandom peek = mirror;
        const bool reads = peek.nextDouble() < read;
        const int guess = reads ? -1 : static_cast<int>(peek.nextInt(6));
        int zone = 0;
        if (scored < goals && !reads) {
            // Goals come only from unread shots: a guess of 5 gives zone 0, which differs from the
            // dive.
            zone = (guess + 1) % 6;  // away from the dive
            ++scored;
        } else {
            // A read sends the keeper to whatever zone is shot, so that shot is always saved; an
            // unread shot into the guess is saved too.
            zone = reads ? 0 : guess;  // into the keeper's hands
        }
        predictDive(mirror, read, zone);
        zones.push_back(zone);
    }
    // Seeds whose reads leave fewer unread shots than goals cannot reach the count.
    if (scored != goals) {
        return std::nullopt;
    }
    return zones;
}

TEST(PenaltyKickEngineTest, FiveShotsScore200AGoal) {
    struct Case {
        GameDifficulty difficulty;
        int goals;
        int score;
        bool won;
    };
    const Case cases[] = {
        {GameDifficulty::easy, 5, 1000, true},   {GameDifficulty::normal, 4, 800, true},
        {GameDifficulty::hard, 3, 600, true},    {GameDifficulty::expert, 2, 400, false},
        {GameDifficulty::normal, 1, 200, false}, {GameDifficulty::easy, 0, 0, false},
    };
    for (const Case& c : cases) {
        std::optional<std::vector<int>> plan;
        std::int64_t seed = 1;
        // The increment runs once more after a plan is found, so the matching seed is seed − 1.
        for (; seed < 500 && !plan; ++seed) {
            plan = planFor(seed, c.difficulty, c.goals);
        }
        ASSERT_TRUE(plan) << c.goals;
        PenaltyKickEngine engine(c.difficulty, seed - 1);
        for (int zone : *plan) {
            engine.shootZone(zone);
        }
        EXPECT_TRUE(engine.over());
        EXPECT_EQ(engine.goals, c.goals);
        EXPECT_EQ(engine.score, c.score);
        EXPECT_EQ(engine.won(), c.won);
        // A shot after the fifth is refused and leaves shotsLeft and score unchanged.
        EXPECT_FALSE(engine.shootZone(2));
        EXPECT_EQ(engine.shotsLeft, 0);
        EXPECT_EQ(engine.score, c.score);
    }
}

TEST(PenaltyKickEngineTest, ReadProbabilitiesGrowWithTheDifficulty) {
    EXPECT_EQ(PenaltyKickEngine::readProbability(GameDifficulty::easy), 0.16);
    EXPECT_EQ(PenaltyKickEngine::readProbability(GameDifficulty::normal), 0.28);
    EXPECT_EQ(PenaltyKickEngine::readProbability(GameDifficulty::hard), 0.40);
    EXPECT_EQ(PenaltyKickEngine::readProbability(GameDifficulty::expert), 0.52);
    // Over many shots the saves come near 0.16 + 0.84 / 6 = 0.30 on easy.
    int saves = 0;
    constexpr int kTrials = 6000;
    for (int i = 0; i < kTrials / 5; ++i) {
        PenaltyKickEngine engine(GameDifficulty::easy, 1000 + i);
        for (int shot = 0; shot < 5; ++shot) {
            // shootZone returns true on a goal, so every false counts as a save.
            saves += engine.shootZone(shot) ? 0 : 1;
        }
    }
    EXPECT_NEAR(static_cast<double>(saves) / kTrials, 0.30, 0.03);
}

TEST(PenaltyKickEngineTest, InvalidZonesUseNoShotAndNoDraw) {
    PenaltyKickEngine plain(GameDifficulty::hard, 77);
    PenaltyKickEngine poked(GameDifficulty::hard, 77);
    for (int zone : {0, 4, 2, 5, 1}) {
        // Zones outside 0..5 are refused before any draw, so poked stays in step with plain, with
        // the same shots left and the same dives.
        EXPECT_FALSE(poked.shootZone(6));
        EXPECT_FALSE(poked.shootZone(-1));
        EXPECT_EQ(poked.shotsLeft, plain.shotsLeft);
        EXPECT_EQ(plain.shootZone(zone), poked.shootZone(zone));
        EXPECT_EQ(plain.lastKeeperZone, poked.lastKeeperZone);
        EXPECT_EQ(poked.lastShotZone, zone);
    }
    EXPECT_EQ(plain.score, poked.score);
}

TEST(PenaltyKickEngineTest, TheSameSeedGivesTheSameDivesAndTheDrawsFollowTheirOrder) {
    SeededRandom mirror(4242);
    PenaltyKickEngine first(GameDifficulty::expert, 4242);
    PenaltyKickEngine second(GameDifficulty::expert, 4242);
    EXPECT_FALSE(first.lastShotZone);
    EXPECT_FALSE(first.lastGoal);
    for (int zone : {3, 3, 0, 5, 2}) {
        // 0.52 is the expert read probability checked above.
        const int dive = predictDive(mirror, 0.52, zone);
        const bool goal = first.shootZone(zone);
        EXPECT_EQ(second.shootZone(zone), goal);
        EXPECT_EQ(first.lastKeeperZone, dive);
        EXPECT_EQ(second.lastKeeperZone, dive);
        EXPECT_EQ(first.lastGoal, goal);
        // A shot is a goal exactly when the dive misses its zone.
        EXPECT_EQ(goal, dive != zone);
    }
}

}  // namespace
}  // namespace tolvaren
