#pragma once

#include "shared/rendering/paint_cache.h"

class QPainter;

namespace tolvaren {

class BoardBox;
class FallingBlocksEngine;

// Draws the well into a BoardBox of 10 × 20 world units: a dark vertical
// gradient with faint grid lines (painted once for the box size and reused),
// every locked square and then the falling piece as raised boxes in their
// colours. Never changes the engine.
class FallingBlocksPainter {
public:
    static constexpr double kBlockDepth = 2.5;
    static constexpr double kBlockRadius = 4.5;

    void paint(QPainter& painter, const BoardBox& box, const FallingBlocksEngine& engine);
    // Drops the well's background (the box changed size).
    void dropCache() { well_.invalidate(); }

private:
    PaintCache well_;
};

}  // namespace tolvaren
