/*
 * Runs the tower stack game. The tower starts as one slab at x 90, width 180, centred on the
 * 360-unit row, and a moving slab of the top slab's width. step slides the moving slab at a speed
 * that rises with the tower and bounces it off the edges. drop compares it with the top slab,
 * grows or trims the tower and adds to the score. It then reverses the direction and spawns the
 * next slab at the edge it will move away from.
 */
#include "games/tower_stack/logic/tower_stack_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr double kMissOverlap = 4;
constexpr double kPerfectOffset = 6;
constexpr double kPerfectGrowth = 4;

}  // namespace

TowerStackEngine::TowerStackEngine(GameDifficulty difficulty) : difficulty(difficulty), slabs{{90, 180}} {
    spawnNextSlab();
}

double TowerStackEngine::baseSpeed(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 140;
        case GameDifficulty::normal: return 185;
        case GameDifficulty::hard: return 235;
        case GameDifficulty::expert: return 290;
    }
    // This covers a difficulty value outside the four cases.
    return 185;
}

double TowerStackEngine::slideSpeed() const {
    // On normal with 10 slabs the speed is 185 + 60 = 245 units/s; it never exceeds kMaxSpeed.
    return std::min(kMaxSpeed, baseSpeed(difficulty) + 6.0 * static_cast<double>(slabs.size()));
}

void TowerStackEngine::spawnNextSlab() {
    movingWidth = slabs.back().width;
    // The new slab starts at the edge it moves away from: x 0 when moving right, kWidth − width
    // when moving left.
    movingX = direction > 0 ? 0 : kWidth - movingWidth;
}

void TowerStackEngine::step(double dt) {
    if (over) {
        return;
    }
    // After a stall the slab moves only 0.03 s worth of travel, and a zero or negative dt still
    // moves it forward a little.
    dt = std::clamp(dt, 0.001, 0.03);
    movingX += direction * slideSpeed() * dt;
    if (movingX <= 0) {
        movingX = 0;
        direction = 1;
    } else if (movingX + movingWidth >= kWidth) {
        movingX = kWidth - movingWidth;
        direction = -1;
    }
}

bool TowerStackEngine::drop() {
    if (over) {
        return false;
    }
    const StackedSlab top = slabs.back();
    const double left = std::max(top.x, movingX);
    // With the top at 90..270 and the slab at 100..280, left is 100, overlap 170 and offset 10, so
    // the tower gains a 170-unit slab at x 100 and the score rises by 25.
    const double overlap = std::min(top.x + top.width, movingX + movingWidth) - left;
    const double offset = std::abs(movingX - top.x);
    if (overlap <= kMissOverlap) {
        over = true;
        return false;
    }
    if (offset < kPerfectOffset) {
        ++perfectStreak;
        // A perfect drop keeps the top slab's x, not the moving x, so small offsets never add up
        // over the tower.
        slabs.push_back({top.x, std::min(kMaxSlabWidth, top.width + kPerfectGrowth)});
        score += 50 + 20 * perfectStreak;
    } else {
        perfectStreak = 0;
        slabs.push_back({left, overlap});
        score += 25;
    }
    direction = -direction;
    spawnNextSlab();
    return true;
}

}  // namespace tolvaren
