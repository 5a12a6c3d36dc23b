#include "features/achievements/card_pixmap_cache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace tolvaren {

void CardPixmapCache::paint(QPainter& painter, const QWidget& widget, const std::function<void(QPainter&)>& draw) {
    // While a widget is rendered into an image the painter names the widget
    // as its device; the engine knows the real target and its pixel ratio.
    const QPaintDevice* target = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target != nullptr ? target->devicePixelRatioF()
                                          : (painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0);
    const QSize pixels = widget.size() * ratio;
    if (!m_valid || m_pixmap.size() != pixels || !qFuzzyCompare(m_pixmap.devicePixelRatio(), ratio)) {
        m_pixmap = QPixmap(pixels);
        m_pixmap.setDevicePixelRatio(ratio);
        m_pixmap.fill(Qt::transparent);
        QPainter target(&m_pixmap);
        draw(target);
        m_valid = true;
    }
    painter.drawPixmap(0, 0, m_pixmap);
}

}  // namespace tolvaren
