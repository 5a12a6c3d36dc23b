#pragma once

#include "shared/rendering/paint_cache.h"

#include <QPixmap>
#include <QSizeF>

#include <array>

class QPainter;

namespace tolvaren {

class BoardBox;
class FallingBlocksEngine;

// Draws the well into a BoardBox of 10 × 20 world units: a dark vertical
// gradient with faint grid lines (painted once for the box size and reused),
// every locked square and then the falling piece as raised boxes in their
// colours (each colour's box painted once for the cell size and blitted).
// Never changes the engine.
class FallingBlocksPainter {
public:
    static constexpr double kBlockDepth = 2.5;
    static constexpr double kBlockRadius = 4.5;

    void paint(QPainter& painter, const BoardBox& box, const FallingBlocksEngine& engine);
    // Drops the well's background (the box changed size).
    void dropCache();

private:
    // The raised box of a piece id, with room for its shadow around the cell.
    const QPixmap& block(int id, QSizeF cell, qreal pixelRatio);

    PaintCache well_;
    std::array<QPixmap, 8> blocks_;  // by id
    QSizeF blockCell_;
    qreal blockRatio_ = 0;
};

}  // namespace tolvaren
