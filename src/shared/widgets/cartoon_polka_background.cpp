#include "shared/widgets/cartoon_polka_background.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>
#include <QPainterPath>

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

void CartoonPolkaBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPattern(painter, rect(), ThemeSpec::isDarkPalette(palette()));
}

}  // namespace tolvaren
