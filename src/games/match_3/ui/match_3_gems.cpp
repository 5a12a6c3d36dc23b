/*
 * Gives each cell value a colour and a glyph outline, and paints glyphs antialiased with one
 * colour for both pen and brush, so the round-joined stroke thickens the outline and softens its
 * corners. paintGlyph draws straight into any painter; glyph() renders through paintGlyph once per
 * shape, colour, size and pixel ratio into a function-local map that is never emptied, and returns
 * a reference into it. A std::map does not move its nodes when it inserts, so references returned
 * earlier stay valid as the map grows.
 */
#include "games/match_3/ui/match_3_gems.h"

#include "shared/rendering/color_shading.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace tolvaren::Match3Gems {
namespace {

constexpr std::array<quint32, 8> kColors{0x00000000, 0xFFEF4444, 0xFF3B82F6, 0xFF10B981,
                                         0xFFF59E0B, 0xFFA855F7, 0xFF06B6D4, 0xFFEC4899};

// Places `corners` points evenly on a circle, starting at `startDegrees`; in Qt's y-down
// coordinates -90 puts the first vertex straight above the centre. For example, 6 corners from 0
// degrees give vertices 60 degrees apart with the first to the right.
QPolygonF regular(const QPointF& centre, double radius, int corners, double startDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double angle = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

// Makes 2 x `points` vertices 180 / `points` degrees apart, alternating outer and inner radius and
// starting straight up. For 5 points that is 10 vertices 36 degrees apart.
QPolygonF star(const QPointF& centre, double outer, double inner, int points) {
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = qDegreesToRadians(-90.0 + 180.0 * i / points);
        const double r = i % 2 == 0 ? outer : inner;
        polygon << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return polygon;
}

// The outline of a shape in a square of side `s` at the origin; the stroke
// with round joins rounds its corners.
QPainterPath shape(int value, double s) {
    const QPointF c(s / 2, s / 2);
    // For s = 20 the radius is 8.4 and the pen from paintGlyph is 2.4 wide, so half the stroke
    // reaches 1.2 px past each outline point.
    const double r = s * 0.42;
    QPainterPath path;
    switch (value) {
        case 1:  // diamond
            path.addPolygon(QPolygonF{{c.x(), c.y() - r}, {c.x() + r * 0.8, c.y()}, {c.x(), c.y() + r},
                                      {c.x() - r * 0.8, c.y()}});
            break;
        case 2:
            path.addPolygon(regular(c, r, 6, 0));
            break;
        case 3:
            // The triangle points up and its centre sits 0.18 r below the square's centre.
            path.addPolygon(regular(c + QPointF(0, r * 0.18), r * 1.05, 3, -90));
            break;
        case 4:
            path.addPolygon(star(c, r * 1.05, r * 0.5, 5));
            break;
        case 5: {  // heart
            const double w = r * 1.05;
            path.moveTo(c.x(), c.y() + r * 0.95);
            path.cubicTo(c.x() - w * 1.3, c.y() + r * 0.1, c.x() - w * 0.8, c.y() - r * 1.0, c.x(), c.y() - r * 0.35);
            path.cubicTo(c.x() + w * 0.8, c.y() - r * 1.0, c.x() + w * 1.3, c.y() + r * 0.1, c.x(), c.y() + r * 0.95);
            break;
        }
        case 6:
            path.addPolygon(regular(c, r, 5, -90));
            break;
        case 7:  // sun: a disc with eight rays
            path.addPolygon(star(c, r * 1.05, r * 0.72, 8));
            break;
        // Any value outside 1..7, including 0 and negative values, is drawn as a circle.
        default:
            path.addEllipse(c, r, r);
            break;
    }
    // addPolygon leaves its subpath open, so closing it here makes the stroke run along the last
    // edge too; it also closes the heart's two curves.
    path.closeSubpath();
    return path;
}

}  // namespace

QColor color(int value) {
    // A value outside the table's range gives a transparent colour rather than indexing past the
    // end.
    if (value < 0 || value >= static_cast<int>(kColors.size())) {
        return Qt::transparent;
    }
    return ColorShading::argb(kColors[static_cast<std::size_t>(value)]);
}

void paintGlyph(QPainter& painter, const QRectF& rect, int value, const QColor& color) {
    // The glyph is a square of the rect's shorter side, centred in the rect; the translation moves
    // that square's corner to the origin where shape() draws.
    const double s = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(rect.center() - QPointF(s / 2, s / 2));
    // The pen is 12% of the side but at least 1 px wide: 2.4 px for a 20 px glyph.
    QPen pen(color, std::max(1.0, s * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(color);
    painter.drawPath(shape(value, s));
    painter.restore();
}

const QPixmap& glyph(int value, const QColor& color, int size, qreal pixelRatio) {
    using Key = std::tuple<int, QRgb, int, int>;
    static std::map<Key, QPixmap> cache;
    // The pixel ratio is rounded to hundredths in the key, so 1.25 becomes 125.
    const Key key{value, color.rgba(), size, qRound(pixelRatio * 100)};
    const auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second;
    }
    // The backing pixmap is in device pixels: 20 logical at ratio 2.0 is 40 x 40, drawn back as 20
    // x 20.
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintGlyph(painter, QRectF(0, 0, size, size), value, color);
    painter.end();
    return cache.emplace(key, pixmap).first->second;
}

}  // namespace tolvaren::Match3Gems
