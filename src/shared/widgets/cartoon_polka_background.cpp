#include "shared/widgets/cartoon_polka_background.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/color_shading.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tolvaren {

CartoonPolkaBackground::CartoonPolkaBackground(QWidget* parent) : CartoonHost(parent) {}

int CartoonPolkaBackground::dotCount(double width, double height) {
    int columns = 0;
    for (double x = kStart; x < width; x += kStep) {
        ++columns;
    }
    int rows = 0;
    for (double y = kStart; y < height; y += kStep) {
        ++rows;
    }
    return columns * rows;
}

void CartoonPolkaBackground::paintPattern(QPainter& painter, const QRectF& rect, bool isDark) {
    painter.save();
    painter.fillRect(rect, ColorShading::argb(isDark ? 0xFF0B1120 : 0xFFF0F6FF));
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath dots;
    for (double y = kStart; y < rect.height(); y += kStep) {
        for (double x = kStart; x < rect.width(); x += kStep) {
            dots.addEllipse(QPointF(rect.left() + x, rect.top() + y), kDotRadius, kDotRadius);
        }
    }
    painter.fillPath(dots, ColorShading::argb(isDark ? 0xFF1E293B : 0xFFDBEAFE));
    painter.restore();
}

void CartoonPolkaBackground::paintEvent(QPaintEvent* event) {
    // One dot cell drawn once per look and pixel ratio, then tiled over the
    // exposed area: the same picture as paintPattern, at a fraction of the cost.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    const qreal ratio = devicePixelRatioF();
    if (m_tile.isNull() || m_tileDark != dark || !qFuzzyCompare(m_tile.devicePixelRatio(), ratio)) {
        const int cell = static_cast<int>(kStep);
        m_tile = QPixmap(QSize(cell, cell) * ratio);
        m_tile.setDevicePixelRatio(ratio);
        QPainter tile(&m_tile);
        tile.fillRect(QRectF(0, 0, kStep, kStep), ColorShading::argb(dark ? 0xFF0B1120 : 0xFFF0F6FF));
        tile.setRenderHint(QPainter::Antialiasing, true);
        tile.setPen(Qt::NoPen);
        tile.setBrush(ColorShading::argb(dark ? 0xFF1E293B : 0xFFDBEAFE));
        tile.drawEllipse(QPointF(kStart, kStart), kDotRadius, kDotRadius);
        m_tileDark = dark;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawTiledPixmap(area, m_tile, QPointF(std::fmod(area.left(), kStep), std::fmod(area.top(), kStep)));
}

}  // namespace tolvaren
