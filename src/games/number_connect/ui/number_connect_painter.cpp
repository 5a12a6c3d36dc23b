/*
 * Renders a number connect board in two layers: a cached ground pixmap holding the rounded area
 * and its cell wells, and cached per-pair sphere pixmaps. Both caches are keyed on geometry and
 * the painter's device pixel ratio. paint() blits the ground, strokes every path from the engine
 * live, then blits one sphere per endpoint on top, so paths run under the numbers. With a null
 * engine only the ground of a one-cell board is drawn. setGridColor and dropCaches throw pixmaps
 * away, and the next paint rebuilds them.
 */
#include "games/number_connect/ui/number_connect_painter.h"

#include "games/number_connect/logic/number_connect_engine.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace tolvaren {
namespace {

constexpr double kWellInset = 2.5;
constexpr double kWellRadius = 8.0;
constexpr double kCornerRadius = 16.0;

// The centre of a cell in area coordinates; for example, row 1, col 2 with a 40 px cell gives
// (100, 60).
QPointF centreOf(NumberConnectCell cell, double size) {
    return QPointF((cell.col + 0.5) * size, (cell.row + 0.5) * size);
}

}  // namespace

QColor NumberConnectPainter::pairColor(int pair) {
    static constexpr std::array<quint32, 13> kPalette{0x00000000, 0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                                                       0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFF84CC16, 0xFFF97316,
                                                       0xFF14B8A6, 0xFF6366F1, 0xFFE11D48};
    // C++ % keeps the dividend's sign, so the second modulo folds negatives into 0..12: pair -1
    // gives (-1 + 13) % 13 = 12, pair 14 gives 1, and pair 13 wraps to the same entry as pair 0.
    const int index = ((pair % 13) + 13) % 13;
    return ColorShading::argb(kPalette[static_cast<std::size_t>(index)]);
}

void NumberConnectPainter::setGridColor(const QColor& color) {
    // Only a real change drops the ground, so repeated calls with one colour keep the cache;
    // spheres don't use the grid colour and survive.
    if (color != gridColor_) {
        gridColor_ = color;
        ground_ = QPixmap();
    }
}

// Both caches are rebuilt lazily by the next paint.
void NumberConnectPainter::dropCaches() {
    ground_ = QPixmap();
    spheres_.clear();
}

const QPixmap& NumberConnectPainter::ground(double side, qreal pixelRatio) {
    // Without an engine the ground is laid out as a single well.
    const int n = engine_ != nullptr ? engine_->size() : 1;
    // Reused only while pixel ratio, side and board size all match the last build; any difference
    // repaints the whole pixmap.
    if (!ground_.isNull() && ground_.devicePixelRatio() == pixelRatio && groundSide_ == side && groundSize_ == n) {
        return ground_;
    }
    groundSide_ = side;
    groundSize_ = n;
    // Backing pixels are rounded up so the device-independent side is fully covered: side 300.25
    // at ratio 2 gives 601 pixels.
    const int pixels = static_cast<int>(std::ceil(side * pixelRatio));
    ground_ = QPixmap(pixels, pixels);
    ground_.setDevicePixelRatio(pixelRatio);
    // The transparent fill leaves everything outside the rounded rectangle see-through.
    ground_.fill(Qt::transparent);
    QPainter painter(&ground_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The area's rounded corners are cut here once; paths and numbers stay
    // far enough inside them to need no clip of their own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(kBackground));
    painter.drawRoundedRect(QRectF(0, 0, side, side), kCornerRadius, kCornerRadius);
    // For example, side 420 on a 6 × 6 board gives 70 px cells, and each well is a 65 px square
    // starting 2.5 px inside its cell.
    const double cell = side / n;
    painter.setBrush(ColorShading::withAlpha(Qt::white, 0.78));
    // The grid colour's own alpha is scaled by 0.4, so a grid colour at alpha 0.5 strokes at 0.2.
    painter.setPen(QPen(ColorShading::withAlpha(gridColor_, 0.4 * gridColor_.alphaF()), 1.2));
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const QRectF well(col * cell + kWellInset, row * cell + kWellInset, cell - 2 * kWellInset,
                              cell - 2 * kWellInset);
            painter.drawRoundedRect(well, kWellRadius, kWellRadius);
        }
    }
    return ground_;
}

const QPixmap& NumberConnectPainter::sphere(int pair, double cell, qreal pixelRatio) {
    // All spheres share one cell size and ratio, so a change in either invalidates every one of
    // them at once.
    if (cell != sphereCell_ || pixelRatio != spherePixelRatio_) {
        spheres_.clear();
        sphereCell_ = cell;
        spherePixelRatio_ = pixelRatio;
    }
    const auto found = spheres_.constFind(pair);
    if (found != spheres_.cend()) {
        return *found;
    }
    // Each sphere pixmap covers exactly one cell.
    const int pixels = static_cast<int>(std::ceil(cell * pixelRatio));
    QPixmap pixmap(pixels, pixels);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QPointF centre(cell / 2, cell / 2);
    // A radius of 0.35 cell leaves a 0.15 cell margin around the sphere inside its pixmap.
    Cartoon3D::drawSphere(painter, centre, pairColor(pair), 0.35 * cell);

    const QString text = QString::number(pair);
    // The font size is held at 1 or more so tiny cells still get a valid size.
    painter.setFont(AppFonts::font(std::max(1.0, 0.34 * cell), 900));
    const QRectF box(0, 0, cell, cell);
    painter.setPen(ColorShading::argb(kNavy));
    // A navy copy 1.5 px lower is drawn first; the white text over it reads as a drop shadow.
    painter.drawText(box.translated(0, 1.5), Qt::AlignCenter, text);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.end();
    // The returned reference points into the hash and stays valid only until the hash is next
    // changed; paint() uses it at once.
    return *spheres_.insert(pair, pixmap);
}

void NumberConnectPainter::paint(QPainter& painter, double side) {
    // A zero or negative side draws nothing, so no empty pixmap is ever built.
    if (side <= 0) {
        return;
    }
    // Caches are built at the target device's ratio so they map 1:1 onto its pixels.
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(QPointF(0, 0), ground(side, pixelRatio));
    if (engine_ == nullptr) {
        return;
    }
    // The same cell size that ground() used for the wells, so paths pass through the well centres.
    const double cell = side / engine_->size();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const QColor navy = ColorShading::argb(kNavy);
    const QColor gleam = ColorShading::withAlpha(Qt::white, 0.38);
    for (const auto& [pair, cells] : engine_->paths()) {
        // A single-cell path has no segment to draw.
        if (cells.size() < 2) {
            continue;
        }
        QPainterPath line(centreOf(cells.front(), cell));
        for (std::size_t i = 1; i < cells.size(); ++i) {
            line.lineTo(centreOf(cells[i], cell));
        }
        // Widest first: navy 0.38 cell, the pair colour 0.30, the gleam 0.09. With a 70 px cell
        // that is 26.6, 21 and 6.3 px, leaving a 2.8 px navy rim on each side.
        for (const auto& [color, width] : {std::pair{navy, 0.38}, std::pair{pairColor(pair), 0.30},
                                           std::pair{gleam, 0.09}}) {
            painter.setPen(QPen(color, width * cell, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(line);
        }
    }
    // Restored before the spheres so the path pen and brush don't leak into the blits; spheres
    // drawn afterwards cover the path ends.
    painter.restore();
    for (const auto& [at, pair] : engine_->endpoints()) {
        // Sphere pixmaps are one cell in size, so they are placed at the cell's top-left corner.
        painter.drawPixmap(QPointF(at.col * cell, at.row * cell), sphere(pair, cell, pixelRatio));
    }
}

}  // namespace tolvaren
