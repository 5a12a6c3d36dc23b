/*
 * Builds transparent pixmaps, sized in device pixels, that board painters fill once and reuse, and
 * draws a sphere face centred on one.
 */
#include "games/common/kit/board_pixmaps.h"

#include "shared/rendering/cartoon3d.h"

#include <QColor>
#include <QPainter>

#include <cmath>

namespace tolvaren {

QPixmap blankBoardPixmap(QSizeF logical, qreal pixelRatio) {
    // Each side is rounded up to whole device pixels; setting the ratio afterwards keeps the
    // logical size at least the size requested.
    QPixmap pixmap(QSize(static_cast<int>(std::ceil(logical.width() * pixelRatio)),
                         static_cast<int>(std::ceil(logical.height() * pixelRatio))));
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap sphereFace(double side, qreal pixelRatio, const QColor& colour, double radius) {
    QPixmap pixmap = blankBoardPixmap(QSizeF(side, side), pixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    Cartoon3D::drawSphere(painter, QPointF(side / 2, side / 2), colour, radius);
    return pixmap;
}

}  // namespace tolvaren
