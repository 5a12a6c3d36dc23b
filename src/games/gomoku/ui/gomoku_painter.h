#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;

namespace tolvaren {

class BoardBox;
class GomokuEngine;

// Draws a gomoku position into a BoardBox of 15 × 15 world units: the wood
// gradient with fifteen lines each way through the cell centres, the stones
// as glossy spheres of 0.42 cell and a red dot on the last stone. The wood
// with its lines and the two stone faces are painted once into pixmaps for
// the box size and pixel ratio and blitted afterwards.
class GomokuPainter {
public:
    static constexpr double kStoneRadius = 0.42;  // of a cell
    static constexpr double kLastMoveDot = 0.14;  // of a cell
    static constexpr double kLineWidth = 1.1;

    void paint(QPainter& painter, const BoardBox& box, const GomokuEngine& engine);

private:
    void prepare(QSize boxSize, double cell, qreal pixelRatio);

    QPixmap wood_;
    QPixmap black_;
    QPixmap white_;
    QSize cacheSize_;
    qreal cacheRatio_ = 0;
};

}  // namespace tolvaren
