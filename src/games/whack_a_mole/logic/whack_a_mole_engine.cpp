/*
 * Runs a timed whack-a-mole round on a square grid of holes. step advances the clock and refills
 * the grid each time the spawn period runs out. whack scores and empties one hole. Both calls do
 * nothing once timeLeft_ reaches zero.
 */
#include "games/whack_a_mole/logic/whack_a_mole_engine.h"

#include <algorithm>

namespace tolvaren {

WhackAMoleEngine::WhackAMoleEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty),
      size_(sizeFor(difficulty)),
      random_(seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom()),
      holes_(static_cast<std::size_t>(size_ * size_), HoleContent::empty) {}

int WhackAMoleEngine::sizeFor(GameDifficulty difficulty) {
    // A 4 × 4 grid for hard and expert; 3 × 3 otherwise.
    return difficulty == GameDifficulty::hard || difficulty == GameDifficulty::expert ? 4 : 3;
}

double WhackAMoleEngine::spawnPeriod(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 0.9;
        case GameDifficulty::hard: return 0.56;
        case GameDifficulty::expert: return 0.44;
        case GameDifficulty::normal: break;
    }
    // Normal, and any value not listed, waits 0.7 between spawns.
    return 0.7;
}

int WhackAMoleEngine::molesPerSpawn(GameDifficulty difficulty) {
    return difficulty == GameDifficulty::expert ? 3 : 2;
}

int WhackAMoleEngine::pointsOf(HoleContent content) {
    switch (content) {
        case HoleContent::mole: return 20;
        case HoleContent::goldenMole: return 50;
        case HoleContent::bomb: return -30;
        case HoleContent::empty: break;
    }
    return 0;
}

void WhackAMoleEngine::step(double dt) {
    if (timeLeft_ <= 0.0) {
        return;
    }
    // A dt outside kMinDt and kMaxDt is clamped, so a stall cannot skip several spawns at once.
    dt = std::clamp(dt, kMinDt, kMaxDt);
    timeLeft_ = std::max(0.0, timeLeft_ - dt);
    spawnTimer_ -= dt;
    // On expiry the timer restarts at a full period; any overshoot is dropped.
    if (spawnTimer_ > 0.0) {
        return;
    }
    spawnTimer_ = spawnPeriod(difficulty_);
    spawn();
}

void WhackAMoleEngine::spawn() {
    // The grid is cleared first, so moles not yet whacked disappear at every spawn.
    std::fill(holes_.begin(), holes_.end(), HoleContent::empty);
    const int count = molesPerSpawn(difficulty_);
    for (int i = 0; i < count; ++i) {
        // Two draws can land on the same hole; the later one wins, so fewer items than count may
        // show.
        const auto hole = static_cast<std::size_t>(random_.nextInt(size_ * size_));
        const double r = random_.nextDouble();
        // Draws below kBombBelow give a bomb, those below kGoldenBelow a golden mole, and the rest
        // a plain mole.
        holes_[hole] = r < kBombBelow     ? HoleContent::bomb
                       : r < kGoldenBelow ? HoleContent::goldenMole
                                          : HoleContent::mole;
    }
}

int WhackAMoleEngine::whack(int hole) {
    if (timeLeft_ <= 0.0 || hole < 0 || hole >= size_ * size_) {
        return 0;
    }
    HoleContent& content = holes_[static_cast<std::size_t>(hole)];
    if (content == HoleContent::empty) {
        return 0;
    }
    const int points = pointsOf(content);
    content = HoleContent::empty;
    // The score never drops below zero. At a score of 10, a bomb leaves it at 0, yet the call
    // still returns −30.
    score_ = std::max(0, score_ + points);
    return points;
}

}  // namespace tolvaren
