#include "shared/widgets/cartoon_polka_background.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/color_shading.h"

#include <QPaintEngine>
#include <QPainter>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QtMath>

#include <algorithm>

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

namespace {

// One period of the pattern (a dot at kStart, kStart of a kStep square),
// drawn once per look and pixel ratio; the page is filled with it as a
// texture, which is far cheaper than filling a path of every dot.
QPixmap dotTile(bool isDark, qreal ratio) {
    static QHash<QPair<bool, int>, QPixmap> tiles;
    const QPair<bool, int> key(isDark, qRound(ratio * 100));
    auto found = tiles.constFind(key);
    if (found != tiles.constEnd()) {
        return *found;
    }
    const double step = CartoonPolkaBackground::kStep;
    QPixmap tile(QSize(qCeil(step * ratio), qCeil(step * ratio)));
    tile.setDevicePixelRatio(ratio);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(isDark ? 0xFF1E293B : 0xFFDBEAFE));
    const double r = CartoonPolkaBackground::kDotRadius;
    painter.drawEllipse(QPointF(CartoonPolkaBackground::kStart, CartoonPolkaBackground::kStart), r, r);
    painter.end();
    tiles.insert(key, tile);
    return tile;
}

// The extent covered by dots whose centres lie inside `length`.
double dottedExtent(double length) {
    double last = -1;
    for (double at = CartoonPolkaBackground::kStart; at < length; at += CartoonPolkaBackground::kStep) {
        last = at;
    }
    return last < 0 ? 0 : std::min(length, last + CartoonPolkaBackground::kDotRadius + 1);
}

}  // namespace

void CartoonPolkaBackground::paintPattern(QPainter& painter, const QRectF& rect, bool isDark) {
    painter.save();
    painter.fillRect(rect, ColorShading::argb(isDark ? 0xFF0B1120 : 0xFFF0F6FF));
    // While a widget is rendered into an image the painter names the widget
    // as its device; the engine knows the real target and its pixel ratio.
    const QPaintDevice* target = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target != nullptr ? target->devicePixelRatioF()
                                          : (painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0);
    const QRectF dotted(rect.topLeft(), QSizeF(dottedExtent(rect.width()), dottedExtent(rect.height())));
    if (!dotted.isEmpty()) {
        painter.setBrushOrigin(rect.topLeft());
        painter.fillRect(dotted, QBrush(dotTile(isDark, ratio)));
    }
    painter.restore();
}

void CartoonPolkaBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool dark = ThemeSpec::isDarkPalette(palette());
    const QPaintDevice* target = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target != nullptr ? target->devicePixelRatioF() : devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_page.size() != pixels || m_pageDark != dark || !qFuzzyCompare(m_page.devicePixelRatio(), ratio)) {
        m_page = QPixmap(pixels);
        m_page.setDevicePixelRatio(ratio);
        QPainter pagePainter(&m_page);
        paintPattern(pagePainter, QRectF(QPointF(0, 0), QSizeF(size())), dark);
        m_pageDark = dark;
    }
    painter.drawPixmap(0, 0, m_page);
}

}  // namespace tolvaren
