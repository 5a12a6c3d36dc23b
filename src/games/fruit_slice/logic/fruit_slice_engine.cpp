/*
 * Simulates the fruit slice field. step throws an item when the countdown runs out, moves every
 * item under gravity, and removes those that fell back, taking a life for each uncut fruit.
 * sliceAt cuts everything within reach of a point and ends the game on a bomb. Both methods share
 * items, score, lives and gameOver, and both do nothing once gameOver is set.
 */
#include "games/fruit_slice/logic/fruit_slice_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

constexpr double kGravity = 640;
constexpr double kThrowY = 524;
constexpr double kFallenBelow = 548;
constexpr int kFruitScore = 20;

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

FruitSliceEngine::FruitSliceEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty(difficulty), random(makeRandom(seed)) {}

double FruitSliceEngine::bombProbability(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 0.12;
        case GameDifficulty::normal: return 0.18;
        case GameDifficulty::hard: return 0.24;
        case GameDifficulty::expert: return 0.30;
    }
    return 0.18;
}

double FruitSliceEngine::throwInterval(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 1.15;
        case GameDifficulty::normal: return 0.88;
        case GameDifficulty::hard: return 0.68;
        case GameDifficulty::expert: return 0.52;
    }
    return 0.88;
}

void FruitSliceEngine::throwItem() {
    // The four doubles and the integer are drawn in this fixed order, so reordering them changes
    // the throws a given seed produces.
    const double a = random.nextDouble();
    const double b = random.nextDouble();
    const double c = random.nextDouble();
    const double d = random.nextDouble();
    const int k = static_cast<int>(random.nextInt(5));
    const double x = 60 + 260 * a;
    items.push_back({x, kThrowY, (kWidth / 2 - x) * (0.4 + 0.5 * b), -(540 + 140 * c),
                     d < bombProbability(difficulty), k, false});
}

void FruitSliceEngine::step(double dt) {
    if (gameOver) {
        return;
    }
    // A long frame gap moves items at most 30 ms, so they cannot jump far in one step.
    dt = std::clamp(dt, 0.001, 0.03);
    spawnCountdown -= dt;
    if (spawnCountdown <= 0) {
        throwItem();
        spawnCountdown = throwInterval(difficulty);
    }
    for (TossItem& item : items) {
        item.vy += kGravity * dt;
        item.x += item.vx * dt;
        item.y += item.vy * dt;
    }
    std::erase_if(items, [this](const TossItem& item) {
        // Only items below 548 and moving down are removed; a fresh throw starts at 524, above
        // that line, rising.
        if (item.y <= kFallenBelow || item.vy <= 0) {
            return false;
        }
        if (!item.isBomb && !item.sliced && lives > 0) {
            --lives;
            if (lives == 0) {
                gameOver = true;
            }
        }
        return true;
    });
}

int FruitSliceEngine::sliceAt(double x, double y) {
    if (gameOver) {
        return 0;
    }
    int cut = 0;
    for (TossItem& item : items) {
        if (item.sliced) {
            continue;
        }
        const double dx = item.x - x;
        const double dy = item.y - y;
        // Squared distances avoid a square root: dx = 20 and dy = 27 give 1129 ≤ 1156, a cut.
        if (dx * dx + dy * dy <= kCutReach * kCutReach) {
            item.sliced = true;
            if (item.isBomb) {
                gameOver = true;
                // Fruits cut earlier in this same call keep their score.
                return -1;
            }
            score += kFruitScore;
            ++cut;
        }
    }
    std::erase_if(items, [](const TossItem& item) { return item.sliced; });
    return cut;
}

}  // namespace tolvaren
