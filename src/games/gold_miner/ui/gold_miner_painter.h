#pragma once

#include "shared/rendering/paint_cache.h"

class QPainter;

namespace tolvaren {

class BoardBox;
class GoldMinerEngine;

// Draws the mine into a BoardBox: the sky-and-earth scene with the items
// still lying there (gems as raised boxes, gold and stones as spheres),
// painted once per size and mine and reused until an item is taken; then the
// rope from the winch to the claw, the winch, the claw and what it holds.
// Never changes the engine.
class GoldMinerPainter {
public:
    static constexpr double kHorizon = 0.2;
    static constexpr double kRopeWidth = 3.5;
    static constexpr double kWinchRadius = 11;
    static constexpr double kClawRadius = 8;

    void paint(QPainter& painter, const BoardBox& box, const GoldMinerEngine& engine);
    void dropCache() { scene_.invalidate(); }

private:
    PaintCache scene_;
};

}  // namespace tolvaren
