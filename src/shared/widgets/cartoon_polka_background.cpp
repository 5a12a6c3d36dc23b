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

constexpr int kPeriodsPerTile = 64;

QColor pageColor(bool isDark) {
    return ColorShading::argb(isDark ? 0xFF0B1120 : 0xFFF0F6FF);
}

// The pattern's tile on the page colour, drawn once per look and pixel ratio:
// one period (a dot at kStart, kStart of a kStep square) is drawn on a clear
// tile and laid over the page colour, just as it would be laid over the page,
// so the opaque tile holds the page's very pixels. The page is filled with it
// as a texture, which needs no picture of the whole page.
QPixmap dotTile(bool isDark, qreal ratio) {
    static QHash<QPair<bool, int>, QPixmap> tiles;
    const QPair<bool, int> key(isDark, qRound(ratio * 100));
    auto found = tiles.constFind(key);
    if (found != tiles.constEnd()) {
        return *found;
    }
    const double step = CartoonPolkaBackground::kStep;
    const QSize pixels(qCeil(step * ratio), qCeil(step * ratio));
    QPixmap dot(pixels);
    dot.setDevicePixelRatio(ratio);
    dot.fill(Qt::transparent);
    QPainter dotPainter(&dot);
    dotPainter.setRenderHint(QPainter::Antialiasing, true);
    dotPainter.setPen(Qt::NoPen);
    dotPainter.setBrush(ColorShading::argb(isDark ? 0xFF1E293B : 0xFFDBEAFE));
    const double r = CartoonPolkaBackground::kDotRadius;
    dotPainter.drawEllipse(QPointF(CartoonPolkaBackground::kStart, CartoonPolkaBackground::kStart), r, r);
    dotPainter.end();

    QPixmap period(pixels);
    period.setDevicePixelRatio(ratio);
    period.fill(pageColor(isDark));
    QPainter periodPainter(&period);
    periodPainter.drawPixmap(0, 0, dot);
    periodPainter.end();

    // A row of periods, so that the fill copies whole rows of a window in one
    // run instead of one short run per dot.
    QPixmap tile(QSize(pixels.width() * kPeriodsPerTile, pixels.height()));
    tile.setDevicePixelRatio(ratio);
    QPainter tilePainter(&tile);
    tilePainter.fillRect(QRect(QPoint(0, 0), tile.size()), QBrush(period));
    tilePainter.end();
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
    // While a widget is rendered into an image the painter names the widget
    // as its device; the engine knows the real target and its pixel ratio.
    const QPaintDevice* target = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target != nullptr ? target->devicePixelRatioF()
                                          : (painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0);
    const QRectF dotted(rect.topLeft(), QSizeF(dottedExtent(rect.width()), dottedExtent(rect.height())));
    if (dotted.isEmpty()) {
        painter.fillRect(rect, pageColor(isDark));
    } else {
        // The dotted part takes the opaque tiles; only the strips beyond the
        // last dots are plain page colour.
        painter.setBrushOrigin(rect.topLeft());
        painter.fillRect(dotted, QBrush(dotTile(isDark, ratio)));
        painter.fillRect(QRectF(dotted.right(), rect.top(), rect.right() - dotted.right(), rect.height()),
                         pageColor(isDark));
        painter.fillRect(QRectF(rect.left(), dotted.bottom(), dotted.width(), rect.bottom() - dotted.bottom()),
                         pageColor(isDark));
    }
    painter.restore();
}

void CartoonPolkaBackground::paintEvent(QPaintEvent*) {
    // Painted straight from the tile: no picture of the page to allocate
    // and fill first, which on the first paint costs more than the pattern.
    QPainter painter(this);
    paintPattern(painter, QRectF(rect()), ThemeSpec::isDarkPalette(palette()));
}

}  // namespace tolvaren
