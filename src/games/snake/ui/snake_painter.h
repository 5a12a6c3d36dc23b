#pragma once

#include "shared/rendering/paint_cache.h"

#include <QPixmap>

class QPainter;

namespace tolvaren {

class BoardBox;
class SnakeEngine;

// Draws a snake position into a BoardBox of 16 × 16 world units: a
// checkerboard of two light greens (painted once for the box size and
// reused), the apple as a red ball and the body from the tail to the head as
// raised boxes, the head darker and with two eyes (a body segment and the
// head are each painted once for the cell size and blitted). Never changes
// the engine.
class SnakePainter {
public:
    static constexpr double kAppleRadius = 0.42;  // of a cell
    static constexpr double kSegmentDepth = 3.0;
    static constexpr double kSegmentRadius = 5.0;
    static constexpr double kHeadRadius = 7.0;

    void paint(QPainter& painter, const BoardBox& box, const SnakeEngine& engine);
    // Drops the checkerboard (the box changed size).
    void dropCache();

private:
    // A segment (or the head) with room for its shadow around the cell.
    const QPixmap& segment(bool head, double cell, qreal pixelRatio);

    PaintCache board_;
    QPixmap body_;
    QPixmap head_;
    double segmentCell_ = 0;
    qreal segmentRatio_ = 0;
};

}  // namespace tolvaren
