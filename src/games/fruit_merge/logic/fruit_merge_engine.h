#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren {

// One fruit: a disc of its tier's radius.
struct FruitBody {
    int id = 0;
    int tier = 0;
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    double age = 0;
};

// What one frame did: the merges in it, and whether the game is over.
struct FruitStepResult {
    int merges = 0;
    bool gameOver = false;

    friend bool operator==(const FruitStepResult&, const FruitStepResult&) = default;
};

// One of the ten tiers: radius, colour (ARGB) and symbol.
struct FruitTier {
    double radius = 0;
    std::uint32_t color = 0;
    std::string symbol;  // UTF-8
};

// Fruit merge in an open box W units wide and 520 high (W, gravity and
// restitution by difficulty): the held fruit drops from (aimX, 46), fruits
// fall, bounce off the walls, the floor and each other, and two touching
// fruits of one tier below 9 merge into the next tier at their mid-point for
// 2^(tier + 1) points. A fruit above the danger line (its top above y 92)
// for 2 s in all ends the game; time without one lets that sink again.
class FruitMergeEngine {
public:
    static constexpr int kTiers = 10;
    static constexpr int kDroppedTiers = 5;
    static constexpr int kTopTier = kTiers - 1;
    static constexpr double kHeight = 520;
    static constexpr double kDropY = 46;
    static constexpr double kDropSpeed = 40;
    static constexpr double kDropCooldown = 0.38;
    static constexpr double kAimMargin = 4;
    static constexpr double kDangerLine = 92;
    static constexpr double kDangerAge = 0.85;
    static constexpr double kDangerLimit = 2;
    static constexpr double kDangerRecovery = 1.5;
    static constexpr int kSubSteps = 3;
    static constexpr double kAirDampingX = 0.996;
    static constexpr double kAirDampingY = 0.998;
    static constexpr double kFloorFriction = 0.92;
    static constexpr double kFloorRest = 25;
    static constexpr double kMergeSpeedFactor = 0.35;
    static constexpr double kMergeJump = -60;
    static constexpr double kMergeAge = 0.9;
    static constexpr double kMinDt = 0.001;
    static constexpr double kMaxDt = 0.033;
    static constexpr double kStartAimX = 180;

    // The ten tiers, from the game's data file.
    static const std::vector<FruitTier>& tiers();
    static double radiusOf(int tier);
    static double boxWidth(GameDifficulty difficulty);

    // An unseeded generator when there is no seed.
    FruitMergeEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // The aim, kept 4 units from the walls for the held fruit.
    double aimX() const;
    void setAimX(double x);
    bool drop();
    FruitStepResult step(double dt);

    const std::vector<FruitBody>& bodies() const { return bodies_; }
    double dangerProgress() const;
    double dangerTimer() const { return dangerTimer_; }
    double width() const { return width_; }
    double gravity() const { return gravity_; }
    double restitution() const { return restitution_; }
    GameDifficulty difficulty() const { return difficulty_; }
    int score() const { return score_; }
    int currentTier() const { return currentTier_; }
    int nextTier() const { return nextTier_; }
    double dropCooldown() const { return dropCooldown_; }
    bool gameOver() const { return gameOver_; }

    // Sets a position directly (tests and benchmarks): the bodies keep their
    // ids; new ids continue after the largest.
    void setBodies(std::vector<FruitBody> bodies);
    void setHeld(int current, int next);
    void setDangerTimer(double seconds) { dangerTimer_ = seconds; }

private:
    int nextSpawnTier();
    void constrainWalls(FruitBody& body) const;
    int resolveCollisionsAndMerges();

    GameDifficulty difficulty_;
    SeededRandom random_;
    double width_;
    double gravity_;
    double restitution_;
    std::vector<FruitBody> bodies_;
    int nextId_ = 1;
    int score_ = 0;
    int currentTier_ = 0;
    int nextTier_ = 0;
    double aimX_ = kStartAimX;
    double dropCooldown_ = 0;
    double dangerTimer_ = 0;
    bool gameOver_ = false;
    // Scratch of the collision pass, kept to spare allocations.
    std::vector<char> merged_;
    std::vector<FruitBody> made_;
};

}  // namespace tolvaren
