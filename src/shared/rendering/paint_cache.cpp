/*
 * Holds one drawn pixmap together with the key, size and ratio it was drawn for. pixmap() redraws
 * it through drawnPicture on any mismatch, and paint() draws the result at the target's origin.
 */
#include "shared/rendering/paint_cache.h"

#include "shared/rendering/picture_shelf.h"

#include <QPainter>

#include <algorithm>

namespace tolvaren {

void PaintCache::paint(QPainter& target, const QSize& size, const QString& key,
                       const std::function<void(QPainter&)>& draw) {
    if (size.isEmpty()) {
        return;
    }
    // The ratio comes from paintScale, so a scaled painter gets a correspondingly denser cached
    // pixmap.
    target.drawPixmap(QPointF(0, 0), pixmap(size, key, paintScale(target), draw));
}

const QPixmap& PaintCache::pixmap(const QSize& size, const QString& key, qreal pixelRatio,
                                  const std::function<void(QPainter&)>& draw) {
    if (size.isEmpty()) {
        static const QPixmap kNone;
        return kNone;
    }
    // Ratios below 0.01 are raised to it, matching paintScale's floor; the stored pixmap's
    // contents change whenever a later call redraws.
    const qreal ratio = std::max(pixelRatio, 0.01);
    if (m_pixmap.isNull() || m_key != key || m_size != size || !qFuzzyCompare(m_ratio, ratio)) {
        m_pixmap = drawnPicture(size, ratio, draw);
        m_key = key;
        m_size = size;
        m_ratio = ratio;
    }
    return m_pixmap;
}

}  // namespace tolvaren
