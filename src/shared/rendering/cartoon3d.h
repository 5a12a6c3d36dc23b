#pragma once

#include "shared/rendering/sphere_pattern.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace tolvaren {

// Stateless painting of pseudo-3D cartoon objects: light from the upper left,
// navy outlines, hard ground shadows of translucent navy without blur and
// shades made by moving the HSL lightness. Every routine leaves the painter's
// state (pen, brush, transform, clip) as it found it.
class Cartoon3D {
public:
    static constexpr quint32 kNavy = 0xFF0F172A;

    static void drawSphere(QPainter& canvas, QPointF center, const QColor& color, double radius,
                           SpherePattern pattern = SpherePattern::glossy,
                           std::optional<QPointF> groundShadowCenter = std::nullopt, double shadowScale = 1.0,
                           bool drawOutline = true);
    // drawSphere through pictures shared by every caller: a ball of the same
    // look at the same place within a device pixel (to 1/64 of one) is drawn
    // once and copied after, for balls painted with every frame. A painter
    // that rotates, shears, scales unevenly or paints translucent draws the
    // ball itself.
    static void drawSphereSprite(QPainter& canvas, QPointF center, const QColor& color, double radius,
                                 SpherePattern pattern = SpherePattern::glossy,
                                 std::optional<QPointF> groundShadowCenter = std::nullopt, double shadowScale = 1.0,
                                 bool drawOutline = true);

    static void drawStarburst(QPainter& canvas, QPointF center, double radius, int rays = 8);

    static void drawBasketballHoop(QPainter& canvas, QPointF rimCenter, double rimWidth, double netSway);

    static void drawPerspectiveArena(QPainter& canvas, QSizeF size, const QColor& floorTop,
                                     const QColor& floorBottom, const QColor& skyBottom, const QColor& skyTop,
                                     double horizon, bool isGrass = false, bool isRoad = false);

    static void drawExtrudedBox(QPainter& canvas, const QRectF& rect, const QColor& color, double depth,
                                double radius);

    static void drawBullseyeTarget(QPainter& canvas, QPointF center, const QColor& color, double radius);
};

}  // namespace tolvaren
