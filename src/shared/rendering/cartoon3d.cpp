/*
 * Paints cartoon-style props with QPainter: shaded spheres with ground shadows and seams or
 * patches, a basketball hoop with a swaying net, a perspective arena, an extruded box and a
 * bullseye target. The drawing methods other than drawSphereSprite wrap their work in
 * PainterGuard, which turns antialiasing on and restores the caller's painter state afterwards.
 * drawSphereSprite renders a sphere once into a cached picture, keyed by its look and by the
 * centre's place within a device pixel, and then copies that picture onto whole device pixels.
 * When the painter's state rules this out, it calls drawSphere directly.
 */
#include "shared/rendering/cartoon3d.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/picture_shelf.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace tolvaren {

namespace {

constexpr double kPi = std::numbers::pi;

QColor navy(double alpha = 1.0) {
    return ColorShading::withAlpha(ColorShading::argb(Cartoon3D::kNavy), alpha);
}

QPen strokePen(const QColor& color, double width, Qt::PenCapStyle cap = Qt::FlatCap) {
    QPen pen(color, width, Qt::SolidLine, cap, Qt::MiterJoin);
    return pen;
}

QRectF circleRect(QPointF c, double r) {
    return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
}

QRectF ovalRect(QPointF c, double w, double h) {
    return QRectF(c.x() - w / 2, c.y() - h / 2, w, h);
}

// Rounded rectangle path whose radius is limited to half the short side, so
// that a large radius gives a stadium.
QPainterPath roundRect(const QRectF& r, double radius) {
    QPainterPath path;
    // E.g. a 40 by 20 rect with radius 99 gets radius 10, and a negative radius becomes 0.
    const double limited = std::max(0.0, std::min(radius, std::min(r.width(), r.height()) / 2.0));
    path.addRoundedRect(r, limited, limited);
    return path;
}

// An open arc; angles in radians, clockwise on screen from the positive x axis.
QPainterPath openArc(QPointF c, double r, double startAngle, double sweepAngle) {
    QPainterPath path;
    const QRectF box = circleRect(c, r);
    // Qt measures degrees counter-clockwise with y pointing up, so negating turns screen-clockwise
    // radians into Qt's sense: π/2, straight down, becomes -90°.
    const double startDeg = -startAngle * 180.0 / kPi;
    const double sweepDeg = -sweepAngle * 180.0 / kPi;
    // Moving to the arc's start first keeps the path from drawing a line in from the origin.
    path.arcMoveTo(box, startDeg);
    path.arcTo(box, startDeg, sweepDeg);
    return path;
}

class PainterGuard {
public:
    explicit PainterGuard(QPainter& p) : m_p(p) {
        // Antialiasing is set after save, so the restore in the destructor undoes it too.
        m_p.save();
        m_p.setRenderHint(QPainter::Antialiasing, true);
    }
    ~PainterGuard() { m_p.restore(); }
    PainterGuard(const PainterGuard&) = delete;
    PainterGuard& operator=(const PainterGuard&) = delete;

private:
    QPainter& m_p;
};

void fillPath(QPainter& p, const QPainterPath& path, const QBrush& brush) {
    p.fillPath(path, brush);
}

void strokePath(QPainter& p, const QPainterPath& path, const QPen& pen) {
    p.strokePath(path, pen);
}

}  // namespace

void Cartoon3D::drawSphere(QPainter& canvas, QPointF center, const QColor& color, double radius,
                           SpherePattern pattern, std::optional<QPointF> groundShadowCenter, double shadowScale,
                           bool drawOutline) {
    PainterGuard guard(canvas);
    const double cx = center.x();
    const double cy = center.y();
    const double r = radius;

    // Ground shadow: size follows the scale as given, alpha only its clamped form.
    const QPointF g = groundShadowCenter.value_or(QPointF(cx + 0.12 * r, cy + 0.92 * r));
    // With r = 10 the default shadow sits at (cx + 1.2, cy + 9.2), just under the ball and
    // slightly to the right.
    const double s = shadowScale;
    QPainterPath shadow;
    shadow.addEllipse(ovalRect(g, 1.85 * r * s, 0.52 * r * s));
    // E.g. scale 2 doubles the shadow but keeps alpha 0.24; scale 0.1 shrinks it and gives alpha
    // 0.072.
    fillPath(canvas, shadow, navy(0.24 * std::clamp(s, 0.3, 1.0)));

    // Body.
    const QColor light = ColorShading::shade(color, 0.24, 0.0, 0.96);
    const QColor dark = ColorShading::shade(color, -0.22, 0.05, 1.0);
    // The ball's farthest point lies about 1.57r from the light spot, about 82% along the
    // gradient, so the full dark stop is never reached.
    QRadialGradient body(QPointF(cx - 0.38 * r, cy - 0.42 * r), 1.9 * r);
    body.setColorAt(0.0, light);
    body.setColorAt(0.55, color);
    body.setColorAt(1.0, dark);
    body.setSpread(QGradient::PadSpread);
    QPainterPath circle;
    circle.addEllipse(circleRect(center, r));
    fillPath(canvas, circle, body);

    // Pattern, clipped to the ball.
    if (pattern != SpherePattern::glossy) {
        // The clip keeps seams and patches inside the ball; it is restored before the highlight
        // and outline, so the outline's outer half is not cut off.
        canvas.save();
        canvas.setClipPath(circle, Qt::IntersectClip);
        if (pattern == SpherePattern::basketball) {
            const QPen seam = strokePen(navy(0.65), std::max(1.5, 0.08 * r));
            QPainterPath lines;
            lines.moveTo(cx - r, cy);
            lines.lineTo(cx + r, cy);
            lines.moveTo(cx, cy - r);
            lines.lineTo(cx, cy + r);
            strokePath(canvas, lines, seam);
            // Two side arcs of radius 0.85r, each sweeping 1.8 radians, bulge towards the centre
            // from 0.82r left and right.
            strokePath(canvas, openArc(QPointF(cx - 0.82 * r, cy), 0.85 * r, -0.9, 1.8), seam);
            strokePath(canvas, openArc(QPointF(cx + 0.82 * r, cy), 0.85 * r, kPi - 0.9, 1.8), seam);
        } else {
            QPainterPath patches;
            patches.addEllipse(circleRect(center, 0.34 * r));
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2.0 * kPi / 5.0 - kPi / 2.0;
                patches.addEllipse(circleRect(QPointF(cx + std::cos(a) * 0.86 * r, cy + std::sin(a) * 0.86 * r),
                                              0.25 * r));
            }
            patches.setFillRule(Qt::WindingFill);
            fillPath(canvas, patches, navy(0.8));
        }
        canvas.restore();
    }

    // Highlight.
    QPainterPath highlight;
    highlight.addEllipse(ovalRect(QPointF(cx - 0.32 * r, cy - 0.34 * r), 0.48 * r, 0.28 * r));
    fillPath(canvas, highlight, ColorShading::withAlpha(Qt::white, 0.55));

    if (drawOutline) {
        strokePath(canvas, circle, strokePen(navy(), std::max(1.8, 0.08 * r)));
    }
}

namespace {

// Places within a device pixel that sphere pictures tell apart, per axis.
constexpr int kSpherePhases = 64;
constexpr std::size_t kSpherePictureBytes = 8u << 20;

// What the picture of a sphere depends on: its look, the ground shadow's
// place from the centre, the pixel ratio and the centre's place within a
// device pixel.
struct SphereKey {
    QRgb color;
    double radius;
    SpherePattern pattern;
    bool ownShadowCenter;
    QPointF shadowOffset;
    double shadowScale;
    bool outline;
    qreal ratio;
    int phaseX;
    int phaseY;
    bool operator==(const SphereKey&) const = default;
};

struct SphereKeyHash {
    std::size_t operator()(const SphereKey& k) const {
        return qHashMulti(0, k.color, k.radius, static_cast<int>(k.pattern), k.ownShadowCenter, k.shadowOffset.x(),
                          k.shadowOffset.y(), k.shadowScale, k.outline, k.ratio, k.phaseX, k.phaseY);
    }
};

}  // namespace

void Cartoon3D::drawSphereSprite(QPainter& canvas, QPointF center, const QColor& color, double radius,
                                 SpherePattern pattern, std::optional<QPointF> groundShadowCenter, double shadowScale,
                                 bool drawOutline) {
    const QTransform device = canvas.deviceTransform();
    const qreal ratio = device.m11();
    // Translation alone keeps the picture path. Rotation, shear, projection, unequal or
    // non-positive scale, partial opacity, another composition mode, or a radius that is not
    // positive (NaN included) draws directly, because a picture made at one uniform scale and
    // copied onto whole pixels cannot match.
    if (device.type() > QTransform::TxScale || ratio <= 0 || device.m22() != ratio || canvas.opacity() < 1.0 ||
        canvas.compositionMode() != QPainter::CompositionMode_SourceOver || !(radius > 0)) {
        drawSphere(canvas, center, color, radius, pattern, groundShadowCenter, shadowScale, drawOutline);
        return;
    }
    // The centre in device pixels: a whole pixel and 1/64ths of one.
    const QPointF at = device.map(center);
    // Rounds to the nearest 1/64 and splits into a whole pixel and a phase from 0 to 63: 10.3
    // gives pixel 10, phase 19; -0.3 gives pixel -1, phase 45; 10.999 carries to pixel 11, phase
    // 0.
    const auto split = [](double value, int& whole) {
        const double steps = std::round(value * kSpherePhases);
        whole = static_cast<int>(std::floor(steps / kSpherePhases));
        return static_cast<int>(steps - whole * static_cast<double>(kSpherePhases));
    };
    int wholeX = 0;
    int wholeY = 0;
    const int phaseX = split(at.x(), wholeX);
    const int phaseY = split(at.y(), wholeY);

    // What the ball covers around its centre, in logical units: the body with
    // its outline and the ground shadow.
    const double r = radius;
    const QPointF shadowOffset = groundShadowCenter ? *groundShadowCenter - center : QPointF(0.12 * r, 0.92 * r);
    // Half the outline width lies outside the edge; it is counted even when no outline is drawn.
    const double body = r + std::max(1.8, 0.08 * r) / 2;
    const double shadowHalfWidth = std::abs(0.925 * r * shadowScale);
    const double shadowHalfHeight = std::abs(0.26 * r * shadowScale);
    // E.g. r = 10, scale 1, default shadow: body 10.9, shadow x from -8.05 to 10.45 and y from 6.6
    // to 11.8, so the union spans -10.9 to 10.9 across and -10.9 to 11.8 down.
    const QRectF covered = QRectF(-body, -body, 2 * body, 2 * body)
                               .united(QRectF(shadowOffset.x() - shadowHalfWidth, shadowOffset.y() - shadowHalfHeight,
                                              2 * shadowHalfWidth, 2 * shadowHalfHeight));
    // In whole device pixels from the centre's pixel, with a pixel to spare
    // for antialiasing.
    const int left = static_cast<int>(std::ceil(-covered.left() * ratio)) + 2;
    // At ratio 2 the example gives left, top and right of 24 and bottom of 26, so 49 by 51 pixels
    // including the centre's own pixel.
    const int top = static_cast<int>(std::ceil(-covered.top() * ratio)) + 2;
    const int right = static_cast<int>(std::ceil(covered.right() * ratio)) + 2;
    const int bottom = static_cast<int>(std::ceil(covered.bottom() * ratio)) + 2;
    const QSizeF pixels(left + right + 1, top + bottom + 1);

    static PictureShelf<SphereKey, SphereKeyHash> pictures(kSpherePictureBytes);
    const SphereKey key{color.rgba(), radius, pattern, groundShadowCenter.has_value(), shadowOffset, shadowScale,
                        drawOutline,  ratio,  phaseX,  phaseY};
    // The centre's place inside the picture in logical units: with left 24, phase 19 and ratio 2,
    // it is (24 + 19/64) / 2, about 12.15.
    const QPointF inPicture((left + phaseX / static_cast<double>(kSpherePhases)) / ratio,
                            (top + phaseY / static_cast<double>(kSpherePhases)) / ratio);
    // Rounded up so that at this ratio the picture covers at least the pixel extent: 49 by 51
    // pixels at ratio 2 gives 25 by 26.
    const QSize logical(static_cast<int>(std::ceil(pixels.width() / ratio)),
                        static_cast<int>(std::ceil(pixels.height() / ratio)));
    // The copy below maps the whole device pixel back to logical units, so the picture's corner
    // lies on a pixel boundary and the centre lands within 1/128 of a device pixel of its
    // requested place.
    const QPixmap& picture = pictures.picture(key, logical, ratio, [&](QPainter& p) {
        // A given shadow keeps its offset from the centre; an absent one lets drawSphere place its
        // default shadow at that same offset.
        drawSphere(p, inPicture, color, radius, pattern,
                   groundShadowCenter ? std::optional<QPointF>(inPicture + shadowOffset) : std::nullopt, shadowScale,
                   drawOutline);
    });
    // Copied pixel for pixel: the picture's top left on a whole device pixel.
    canvas.drawPixmap(device.inverted().map(QPointF(wholeX - left, wholeY - top)), picture);
}

void Cartoon3D::drawStarburst(QPainter& canvas, QPointF center, double radius, int rays) {
    if (rays <= 0) {
        return;
    }
    PainterGuard guard(canvas);
    QPainterPath path;
    for (int i = 0; i < rays; ++i) {
        // Rays are spaced evenly from the positive x axis, each running from 45% of the radius to
        // its full length: 8 rays fall every 45°.
        const double a = i * 2.0 * kPi / rays;
        path.moveTo(center.x() + std::cos(a) * 0.45 * radius, center.y() + std::sin(a) * 0.45 * radius);
        path.lineTo(center.x() + std::cos(a) * radius, center.y() + std::sin(a) * radius);
    }
    strokePath(canvas, path, strokePen(ColorShading::argb(0xFFFACC15), 3.0, Qt::RoundCap));
}

void Cartoon3D::drawBasketballHoop(QPainter& canvas, QPointF rimCenter, double rimWidth, double netSway) {
    PainterGuard guard(canvas);
    const double x = rimCenter.x();
    const double y = rimCenter.y();
    const double w = rimWidth;
    const double s = netSway;

    // The board is 1.62w by 1.06w, centred 0.38 of its height above the rim: w = 100 puts its
    // bottom 12.7 below the rim's centre.
    const QRectF board = ovalRect(QPointF(x, y - 0.38 * 1.06 * w), 1.62 * w, 1.06 * w);
    QPainterPath post;
    post.addRect(ovalRect(QPointF(x, board.top() - 18), 12, 40));
    fillPath(canvas, post, ColorShading::argb(0xFF475569));

    fillPath(canvas, roundRect(board.translated(0, 5), 10), navy(0.25));
    QLinearGradient face(board.topLeft(), board.bottomRight());
    face.setColorAt(0.0, ColorShading::argb(0xF0FFFFFF));
    face.setColorAt(1.0, ColorShading::argb(0xCCE0F2FE));
    const QPainterPath boardPath = roundRect(board, 10);
    fillPath(canvas, boardPath, face);

    QPainterPath square;
    square.addRect(ovalRect(QPointF(x, y - 0.18 * 1.06 * w), 0.72 * w, 0.5 * w));
    strokePath(canvas, square, strokePen(ColorShading::argb(0xFFEF4444), 3.0));
    strokePath(canvas, boardPath, strokePen(navy(), 3.0));

    // Net.
    const QPointF tl(x - 0.45 * w, y + 3);
    const QPointF tr(x + 0.45 * w, y + 3);
    // The net narrows from 0.45w on each side at the rim to 0.28w at 0.62w below it. Its bottom
    // edge shifts sideways 8 units per unit of sway, so sway 0.5 moves it 4.
    const QPointF bl(x - 0.28 * w + 8 * s, y + 0.62 * w);
    const QPointF br(x + 0.28 * w + 8 * s, y + 0.62 * w);
    QPainterPath net;
    // Six strands run from the top edge to the bottom edge, then three rungs sit at thirds of the
    // height, the last along the bottom.
    for (int i = 0; i <= 5; ++i) {
        const double t = i / 5.0;
        net.moveTo(tl + (tr - tl) * t);
        net.lineTo(bl + (br - bl) * t);
    }
    for (int k = 1; k <= 3; ++k) {
        const double t = k / 3.0;
        net.moveTo(tl + (bl - tl) * t);
        net.lineTo(tr + (br - tr) * t);
    }
    strokePath(canvas, net, strokePen(ColorShading::withAlpha(Qt::white, 0.92), 2.0));

    // Rim.
    const QRectF rim = ovalRect(QPointF(x, y), w, 12);
    // The rim is drawn last so it covers the net's top ends; its radius of 99 is clamped to half
    // its 12-unit height, which gives a pill shape.
    fillPath(canvas, roundRect(rim.translated(0, 3), 99), ColorShading::argb(0xFF991B1B));
    QLinearGradient rimFill(rim.topLeft(), rim.bottomLeft());
    rimFill.setColorAt(0.0, ColorShading::argb(0xFFFB923C));
    rimFill.setColorAt(1.0, ColorShading::argb(0xFFEF4444));
    const QPainterPath rimPath = roundRect(rim, 99);
    fillPath(canvas, rimPath, rimFill);
    strokePath(canvas, rimPath, strokePen(navy(), 2.2));
}

void Cartoon3D::drawPerspectiveArena(QPainter& canvas, QSizeF size, const QColor& floorTop,
                                     const QColor& floorBottom, const QColor& skyBottom, const QColor& skyTop,
                                     double horizon, bool isGrass, bool isRoad) {
    PainterGuard guard(canvas);
    const double W = size.width();
    const double H = size.height();
    // horizon is the sky's share of the height: 0.4 on a canvas 1000 high puts the horizon at 400
    // and leaves a floor depth D of 600.
    const double hy = H * horizon;
    const double D = H - hy;

    const QRectF sky(0, 0, W, hy + 4);
    QLinearGradient skyFill(sky.topLeft(), sky.bottomLeft());
    skyFill.setColorAt(0.0, skyTop);
    skyFill.setColorAt(1.0, skyBottom);
    canvas.fillRect(sky, skyFill);

    const QPointF glowCenter(0.5 * W, 0.72 * hy);
    QRadialGradient glow(glowCenter, 0.55 * W);
    glow.setColorAt(0.0, ColorShading::withAlpha(Qt::white, 0.28));
    glow.setColorAt(1.0, ColorShading::withAlpha(Qt::white, 0.0));
    QPainterPath glowPath;
    glowPath.addEllipse(circleRect(glowCenter, 0.55 * W));
    fillPath(canvas, glowPath, glow);

    const QRectF floor(0, hy, W, H - hy);
    QLinearGradient floorFill(floor.topLeft(), floor.bottomLeft());
    floorFill.setColorAt(0.0, floorTop);
    floorFill.setColorAt(1.0, floorBottom);
    canvas.fillRect(floor, floorFill);

    // Grass wins when both flags are set; neither flag gives the third tint.
    const QColor tint = isGrass  ? ColorShading::withAlpha(ColorShading::argb(0xFF15803D), 0.14)
                        : isRoad ? ColorShading::withAlpha(ColorShading::argb(0xFF1E293B), 0.08)
                                 : ColorShading::withAlpha(ColorShading::argb(0xFFB45309), 0.08);
    QPainterPath bandLines;
    for (int i = 0; i < 6; ++i) {
        // Band edges at hy + D·(i/6)^1.55 grow taller towards the viewer: with D = 600 the first
        // band is about 37 high, and the last runs from about 452 to 600.
        const double y0 = hy + D * std::pow(i / 6.0, 1.55);
        const double y1 = hy + D * std::pow((i + 1) / 6.0, 1.55);
        if (i % 2 == 0) {
            canvas.fillRect(QRectF(QPointF(0, y0), QPointF(W, y1)), tint);
        }
        bandLines.moveTo(0, y0);
        bandLines.lineTo(W, y0);
    }
    strokePath(canvas, bandLines, strokePen(ColorShading::withAlpha(Qt::white, 0.18), 1.2));

    // The vanishing point sits 0.22D above the horizon; each line starts 22% of the way from that
    // point to its foot, about 0.05D below the horizon.
    const QPointF v(0.5 * W, hy - 0.22 * D);
    QPainterPath converging;
    for (int k = -3; k <= 3; ++k) {
        const QPointF p(W * (0.5 + 0.24 * k), H);
        converging.moveTo(v + (p - v) * 0.22);
        converging.lineTo(p);
    }
    strokePath(canvas, converging,
               isRoad ? strokePen(ColorShading::withAlpha(Qt::white, 0.28), 2.0)
                      : strokePen(ColorShading::withAlpha(Qt::white, 0.18), 1.2));

    QPainterPath horizonLine;
    horizonLine.moveTo(0, hy);
    horizonLine.lineTo(W, hy);
    strokePath(canvas, horizonLine, strokePen(navy(0.35), 2.5));
}

void Cartoon3D::drawExtrudedBox(QPainter& canvas, const QRectF& rect, const QColor& color, double depth,
                                double radius) {
    PainterGuard guard(canvas);
    const double l = rect.left();
    const double t = rect.top();
    const double r = rect.right();
    const double b = rect.bottom();
    const double d = depth;
    const QColor top = ColorShading::shade(color, 0.14, 0.0, 0.96);
    const QColor side = ColorShading::shade(color, -0.2, 0.05, 1.0);

    // Painted back to front: first the shadow 2.5 below the side face, then the side face shifted
    // down by depth, then the top face.
    fillPath(canvas, roundRect(rect.translated(0, d + 2.5), radius), navy(0.22));
    fillPath(canvas, roundRect(QRectF(QPointF(l, t + d), QPointF(r, b + d)), radius), side);
    QLinearGradient topFill(QPointF(l, t), QPointF(l, b));
    topFill.setColorAt(0.0, top);
    topFill.setColorAt(1.0, color);
    fillPath(canvas, roundRect(rect, radius), topFill);
    // Inset 4 at each side and 3 from the top, with a height of 26% but at least 2; a rect
    // narrower than 8 gets no gloss.
    const QRectF gloss(l + 4, t + 3, std::max(0.0, r - l - 8), std::max(2.0, (b - t) * 0.26));
    if (gloss.width() > 0) {
        fillPath(canvas, roundRect(gloss, 0.6 * radius), ColorShading::withAlpha(Qt::white, 0.34));
    }
    strokePath(canvas, roundRect(QRectF(QPointF(l, t), QPointF(r, b + d)), radius), strokePen(navy(), 2.0));
}

void Cartoon3D::drawBullseyeTarget(QPainter& canvas, QPointF center, const QColor& color, double radius) {
    PainterGuard guard(canvas);
    const double cx = center.x();
    const double cy = center.y();
    const double r = radius;
    QPainterPath shadow;
    shadow.addEllipse(ovalRect(QPointF(cx, cy + 0.92 * r), 1.75 * r, 0.45 * r));
    fillPath(canvas, shadow, navy(0.28));

    auto disc = [&](QPointF c, double rr, const QColor& fill) {
        QPainterPath path;
        path.addEllipse(circleRect(c, rr));
        fillPath(canvas, path, fill);
    };
    disc(QPointF(cx, cy + 5), r, ColorShading::argb(0xFF334155));
    disc(center, r, Qt::white);
    disc(center, 0.68 * r, color);
    disc(center, 0.44 * r, Qt::white);

    drawSphere(canvas, center, ColorShading::argb(0xFFF59E0B), 0.24 * r, SpherePattern::glossy, std::nullopt, 1.0,
               false);

    // The shine runs from -0.85π to -0.15π, an arc across the top on screen, 0.1r wide.
    strokePath(canvas, openArc(center, 0.9 * r, -0.85 * kPi, 0.7 * kPi),
               strokePen(ColorShading::withAlpha(Qt::white, 0.4), 0.1 * r));
    QPainterPath outline;
    outline.addEllipse(circleRect(center, r));
    strokePath(canvas, outline, strokePen(navy(), 2.6));
}

}  // namespace tolvaren
