#include "shared/rendering/paint_cache.h"

#include <QPainter>

#include <cmath>

namespace tolvaren {

void PaintCache::paint(QPainter& target, const QSize& size, const QString& key,
                       const std::function<void(QPainter&)>& draw) {
    if (size.isEmpty()) {
        return;
    }
    // The scale the target draws at (its pixel ratio and any scaling of the painter).
    const QTransform& transform = target.deviceTransform();
    const qreal ratio = std::max(std::hypot(transform.m11(), transform.m12()), 0.01);
    target.drawPixmap(QPointF(0, 0), pixmap(size, key, ratio, draw));
}

const QPixmap& PaintCache::pixmap(const QSize& size, const QString& key, qreal pixelRatio,
                                  const std::function<void(QPainter&)>& draw) {
    if (size.isEmpty()) {
        static const QPixmap kNone;
        return kNone;
    }
    const qreal ratio = std::max(pixelRatio, 0.01);
    if (m_pixmap.isNull() || m_key != key || m_size != size || !qFuzzyCompare(m_ratio, ratio)) {
        m_pixmap = QPixmap(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                                 static_cast<int>(std::ceil(size.height() * ratio))));
        m_pixmap.setDevicePixelRatio(ratio);
        m_pixmap.fill(Qt::transparent);
        QPainter painter(&m_pixmap);
        draw(painter);
        painter.end();
        m_key = key;
        m_size = size;
        m_ratio = ratio;
    }
    return m_pixmap;
}

}  // namespace tolvaren
