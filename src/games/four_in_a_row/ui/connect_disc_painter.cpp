/*
 * Caches and blits the four-in-a-row picture. Whenever the box size or pixel ratio changes,
 * prepare rebuilds one pixmap of all 42 holes and the two disc faces. paint then draws the holes
 * pixmap and, for each filled cell, a disc pixmap at that cell's top-left corner.
 */
#include "games/four_in_a_row/ui/connect_disc_painter.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/board_pixmaps.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace tolvaren {
namespace {

// The gap is subtracted and the result floored at 1 before scaling. A 60-pixel cell gives 0.45 ×
// 54 = 24.3.
double discRadius(double cell) {
    return ConnectDiscPainter::kRadiusShare * std::max(1.0, cell - ConnectDiscPainter::kCellGap);
}

QPixmap disc(double cell, qreal ratio, quint32 colour) {
    return sphereFace(cell, ratio, ColorShading::argb(colour), discRadius(cell));
}

}  // namespace

void ConnectDiscPainter::prepare(QSize boxSize, double cell, qreal pixelRatio) {
    // The cell is not part of the cache key, so a call with the same size and ratio reuses the old
    // pixmaps even if the cell differs.
    if (boxSize == cacheSize_ && pixelRatio == cacheRatio_) {
        return;
    }
    cacheSize_ = boxSize;
    cacheRatio_ = pixelRatio;
    holes_ = blankBoardPixmap(QSizeF(boxSize), pixelRatio);
    {
        QPainter painter(&holes_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QColor ring = ColorShading::argb(kRing);
        // The ring is drawn at 35% opacity, so it stays a faint outline around the navy fill.
        ring.setAlphaF(0.35f);
        painter.setPen(QPen(ring, 1.6));
        painter.setBrush(ColorShading::argb(kHole));
        const double r = discRadius(cell);
        for (int row = 0; row < FourInARowEngine::kRows; ++row) {
            for (int col = 0; col < FourInARowEngine::kCols; ++col) {
                // Hole centres sit in the middle of each cell. Column 2, row 0 with a 60-pixel
                // cell is at (150, 30).
                painter.drawEllipse(QPointF((col + 0.5) * cell, (row + 0.5) * cell), r, r);
            }
        }
    }
    red_ = disc(cell, pixelRatio, kRed);
    yellow_ = disc(cell, pixelRatio, kYellow);
}

void ConnectDiscPainter::paint(QPainter& painter, const BoardBox& box, const FourInARowEngine::Board& board) {
    const QRectF rect = box.boxRect();
    // A zero-sized box paints nothing and builds no pixmaps.
    if (rect.isEmpty()) {
        return;
    }
    const double cell = box.sx();
    prepare(rect.size().toSize(), cell, painter.device()->devicePixelRatioF());
    painter.drawPixmap(QPointF(0, 0), holes_);
    for (int row = 0; row < FourInARowEngine::kRows; ++row) {
        for (int col = 0; col < FourInARowEngine::kCols; ++col) {
            const int value = board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (value != FourInARowEngine::kEmpty) {
                // Each disc is drawn from its cell's top-left corner, so it lines up with its hole
                // only when the face is cell-sized with the sphere centred.
                painter.drawPixmap(QPointF(col * cell, row * cell), value == FourInARowEngine::kRed ? red_ : yellow_);
            }
        }
    }
}

}  // namespace tolvaren
