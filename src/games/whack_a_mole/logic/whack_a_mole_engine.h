#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

enum class HoleContent { empty, mole, goldenMole, bomb };

// 35 seconds of whacking on a square field of holes. At each spawn (the
// first after 0.2 s, then every period of the difficulty) the field is
// cleared and each mole of the spawn takes a drawn hole and a drawn kind;
// a tap scores the content of its hole and empties it. The score never
// falls below 0.
class WhackAMoleEngine {
public:
    static constexpr double kGameSeconds = 35.0;
    static constexpr double kFirstSpawn = 0.2;
    static constexpr double kMinDt = 0.001;
    static constexpr double kMaxDt = 0.05;
    static constexpr double kBombBelow = 0.18;
    static constexpr double kGoldenBelow = 0.36;

    WhackAMoleEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    static int sizeFor(GameDifficulty difficulty);
    static double spawnPeriod(GameDifficulty difficulty);
    static int molesPerSpawn(GameDifficulty difficulty);
    static int pointsOf(HoleContent content);

    // Advances the clock by dt (clamped to 0.001..0.05 s) and spawns when due.
    void step(double dt);
    // The points of a tap on `hole` (0 outside the field, on an empty hole or
    // once the time is up).
    int whack(int hole);

    GameDifficulty difficulty() const { return difficulty_; }
    int size() const { return size_; }
    const std::vector<HoleContent>& holes() const { return holes_; }
    double timeLeft() const { return timeLeft_; }
    double spawnTimer() const { return spawnTimer_; }
    int score() const { return score_; }
    bool isOver() const { return timeLeft_ <= 0.0; }

    // For tests: the content of one hole.
    void setHole(int hole, HoleContent content) { holes_[static_cast<std::size_t>(hole)] = content; }

private:
    void spawn();

    GameDifficulty difficulty_;
    int size_;
    SeededRandom random_;
    std::vector<HoleContent> holes_;
    double timeLeft_ = kGameSeconds;
    double spawnTimer_ = kFirstSpawn;
    int score_ = 0;
};

}  // namespace tolvaren
