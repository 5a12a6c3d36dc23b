#pragma once

#include "games/four_in_a_row/logic/four_in_a_row_engine.h"

#include <QPixmap>
#include <QSize>

class QPainter;

namespace tolvaren {

class BoardBox;

// Draws a four-in-a-row position into a BoardBox of 7 × 6 world units, one
// per cell: a navy hole with a light blue ring for an empty cell, a red or
// yellow sphere for a disc, 0.45 of the cell's side (less the gap between
// cells) in radius. The holes and the two disc faces are painted once into
// pixmaps for the box size and pixel ratio and blitted afterwards.
class ConnectDiscPainter {
public:
    static constexpr double kRadiusShare = 0.45;
    static constexpr double kCellGap = 6;
    static constexpr quint32 kRed = 0xFFEF4444;
    static constexpr quint32 kYellow = 0xFFFACC15;
    static constexpr quint32 kHole = 0xFF0F172A;
    static constexpr quint32 kRing = 0xFF60A5FA;

    void paint(QPainter& painter, const BoardBox& box, const FourInARowEngine::Board& board);

private:
    void prepare(QSize boxSize, double cell, qreal pixelRatio);

    QPixmap holes_;
    QPixmap red_;
    QPixmap yellow_;
    QSize cacheSize_;
    qreal cacheRatio_ = 0;
};

}  // namespace tolvaren
