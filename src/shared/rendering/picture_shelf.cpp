/*
 * Picks a drawing scale from a painter and renders a callback into a transparent pixmap at that
 * pixel ratio.
 */
#include "shared/rendering/picture_shelf.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {

qreal paintScale(const QPainter& painter) {
    const QTransform& transform = painter.deviceTransform();
    // Length of the mapped x unit vector, so rotation leaves it unchanged; e.g. ratio 2 and a
    // painter scale of 1.5 give 3.
    return std::max(std::hypot(transform.m11(), transform.m12()), 0.01);
}

QPixmap drawnPicture(const QSize& size, qreal ratio, const std::function<void(QPainter&)>& draw) {
    // Rounded up so the picture covers the whole logical size, e.g. 11 logical pixels at 1.25
    // become 14 device pixels.
    QPixmap picture(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                          static_cast<int>(std::ceil(size.height() * ratio))));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    draw(painter);
    painter.end();
    return picture;
}

}  // namespace tolvaren
