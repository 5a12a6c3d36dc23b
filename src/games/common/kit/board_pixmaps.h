#pragma once

#include <QPixmap>
#include <QSizeF>

class QColor;

namespace tolvaren {

// Pixmaps that board painters fill once and blit on every repaint (the
// board's fixed parts, each distinct piece face).

// A transparent pixmap of `logical` size at the pixel ratio (whole device
// pixels, rounded up).
QPixmap blankBoardPixmap(QSizeF logical, qreal pixelRatio);

// A glossy sphere of `radius` in the middle of a transparent `side` × `side`
// pixmap: a stone, disc or piece face of one cell.
QPixmap sphereFace(double side, qreal pixelRatio, const QColor& colour, double radius);

}  // namespace tolvaren
