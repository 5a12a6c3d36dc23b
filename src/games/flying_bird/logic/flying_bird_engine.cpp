/*
 * Simulates the flying bird field. The constructor lays two pipe pairs ahead of the bird, flap
 * sets the rising speed, and step integrates gravity, scrolls the pairs, scores passed pairs,
 * detects crashes and recycles pairs. Gap size and scroll speed depend only on the difficulty, and
 * only the gap centres draw from the seeded generator, so a fixed seed repeats the same course.
 */
#include "games/flying_bird/logic/flying_bird_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

// A new pair appears at x 400, just right of the 360-wide field, once the newest pair has moved
// left of 170. A pair is dropped once its right edge is left of -10.
constexpr double kSpawnX = 400;
constexpr double kSpawnBelow = 170;
constexpr double kGoneRight = -10;

// A given seed gives a repeatable generator. Without one, the generator's default construction is
// used.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

FlyingBirdEngine::FlyingBirdEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty(difficulty), random(makeRandom(seed)) {
    // The two starting pairs are 200 apart and both lie right of the field.
    spawnPipe(460);
    spawnPipe(660);
}

double FlyingBirdEngine::gapSize(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 156;
        case GameDifficulty::normal: return 136;
        case GameDifficulty::hard: return 120;
        case GameDifficulty::expert: return 106;
    }
    // Reached only for a value outside the four listed difficulties.
    return 136;
}

double FlyingBirdEngine::scrollSpeed(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 125;
        case GameDifficulty::normal: return 155;
        case GameDifficulty::hard: return 185;
        case GameDifficulty::expert: return 220;
    }
    return 155;
}

void FlyingBirdEngine::spawnPipe(double x) {
    const double gap = gapSize(difficulty);
    // Centres are uniform between gap/2 + 70 and 450 - gap/2, so the gap always lies within y 70
    // .. 450. On normal (gap 136) the centre falls between 138 and 382.
    const double lo = gap / 2 + 70;
    const double hi = 450 - gap / 2;
    pipes.push_back({x, lo + (hi - lo) * random.nextDouble(), gap, false});
}

void FlyingBirdEngine::flap() {
    if (gameOver) {
        return;
    }
    started = true;
    // The speed is replaced, not added to, so rapid flaps do not stack.
    velocityY = kFlapSpeed;
}

bool FlyingBirdEngine::step(double dt) {
    if (!started || gameOver) {
        return false;
    }
    // A late frame advances at most 30 ms. At the expert speed of 220, a pair then moves at most
    // 6.6 units, far less than the 54-unit pipe width.
    dt = std::clamp(dt, 0.001, 0.03);
    velocityY += kGravity * dt;
    birdY += velocityY * dt;
    // Leaving the field vertically ends the game before any pair moves, so that frame scores
    // nothing.
    if (birdY - kBirdHalf < 0 || birdY + kBirdHalf > kHeight) {
        gameOver = true;
        return false;
    }
    const double speed = scrollSpeed(difficulty);
    bool passed = false;
    for (PipeObstacle& pipe : pipes) {
        pipe.x -= speed * dt;
        // Each pair scores once, when its right edge passes left of the bird's centre; the passed
        // flag stops a repeat.
        if (!pipe.passed && pipe.x + kPipeWidth < kBirdX) {
            pipe.passed = true;
            score += 10;
            passed = true;
        }
        // Box test of the bird's square against the pair's columns. Being alongside the pair and
        // not wholly inside its gap is a crash, and pairs after the crashing one do not move this
        // frame.
        const bool alongside = pipe.x < kBirdX + kBirdHalf && pipe.x + kPipeWidth > kBirdX - kBirdHalf;
        const bool outsideGap = birdY - kBirdHalf < pipe.gapCentre - pipe.gapSize / 2 ||
                                birdY + kBirdHalf > pipe.gapCentre + pipe.gapSize / 2;
        if (alongside && outsideGap) {
            gameOver = true;
            // A pair passed earlier in the same frame is still reported.
            return passed;
        }
    }
    std::erase_if(pipes, [](const PipeObstacle& pipe) { return pipe.x + kPipeWidth < kGoneRight; });
    if (pipes.empty() || pipes.back().x < kSpawnBelow) {
        spawnPipe(kSpawnX);
    }
    return passed;
}

}  // namespace tolvaren
