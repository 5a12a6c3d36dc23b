#include "games/jigsaw_puzzle/ui/procedural_art_painter.h"

#include "core/random/seeded_random.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

constexpr quint32 kSkyStops[] = {0xFF1E1B4B, 0xFF7C3AED, 0xFFEC4899, 0xFFF59E0B};
constexpr double kHorizon = 0.68;  // where the sky gradient ends and the water begins
constexpr quint32 kSun = 0xFFFEF08A;
constexpr quint32 kFarMountains = 0xFF312E81;
constexpr quint32 kNearHills = 0xFF1E293B;
constexpr quint32 kWaterTop = 0xFF0EA5E9;
constexpr quint32 kWaterBottom = 0xFF1E3A8A;
constexpr quint32 kReflection = 0xFFFDE047;
constexpr double kReflectionOpacity = 0.75;
constexpr double kReflectionRadius = 6.0;

QPolygonF polygon(double w, double h, std::initializer_list<std::pair<double, double>> points) {
    QPolygonF result;
    for (const auto& [x, y] : points) {
        result << QPointF(x * w, y * h);
    }
    return result;
}

// The small details that tell apart pieces of plain sky or plain water,
// which would otherwise look alike: stars over the sky and ripples on the
// water. Each lies in a cell of a lattice finer than the smallest piece, at
// a place and size drawn once from a fixed seed, so every piece holds its
// own few and the picture is the same in every game.
struct Speck {
    double x;       // centre, as a fraction of the width
    double y;       // centre, as a fraction of the height
    double size;    // radius of a star, half length of a ripple, as a fraction of the width
    double opacity;
};

constexpr int kStarColumns = 12;
constexpr int kStarRows = 8;
constexpr double kStarTop = 0.0;
constexpr double kStarBottom = kHorizon;
constexpr int kRippleColumns = 10;
constexpr int kRippleRows = 4;
constexpr double kRippleTop = kHorizon + 0.02;
constexpr double kRippleBottom = 1.0;
constexpr double kRippleThickness = 0.007;  // of the height
constexpr quint32 kRippleColour = 0xFFBAE6FD;

std::vector<Speck> lattice(SeededRandom& random, int columns, int rows, double top, double bottom, double minSize,
                           double maxSize, double topOpacity, double bottomOpacity) {
    std::vector<Speck> specks;
    const double cellWidth = 1.0 / columns;
    const double cellHeight = (bottom - top) / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Kept off the cell's edges, so that neighbours never touch.
            const double x = (column + 0.2 + 0.6 * random.nextDouble()) * cellWidth;
            const double y = top + (row + 0.2 + 0.6 * random.nextDouble()) * cellHeight;
            const double size = minSize + (maxSize - minSize) * random.nextDouble();
            const double depth = (y - top) / (bottom - top);
            specks.push_back({x, y, size, topOpacity + (bottomOpacity - topOpacity) * depth});
        }
    }
    return specks;
}

const std::vector<Speck>& stars() {
    static const std::vector<Speck> kStars = [] {
        SeededRandom random(0x5747A125);
        return lattice(random, kStarColumns, kStarRows, kStarTop, kStarBottom, 0.0035, 0.0075, 0.95, 0.6);
    }();
    return kStars;
}

const std::vector<Speck>& ripples() {
    static const std::vector<Speck> kRipples = [] {
        SeededRandom random(0x41991E5);
        return lattice(random, kRippleColumns, kRippleRows, kRippleTop, kRippleBottom, 0.018, 0.03, 0.7, 0.45);
    }();
    return kRipples;
}

}  // namespace

void ProceduralArtPainter::paintPicture(QPainter& painter, const QSizeF& size) {
    const double w = size.width();
    const double h = size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, kHorizon * h);
    const int stops = static_cast<int>(std::size(kSkyStops));
    for (int i = 0; i < stops; ++i) {
        sky.setColorAt(static_cast<double>(i) / (stops - 1), ColorShading::argb(kSkyStops[i]));
    }
    painter.fillRect(QRectF(0, 0, w, h), sky);

    // Stars under the sun and the mountains, which hide those behind them.
    for (const Speck& star : stars()) {
        painter.setBrush(ColorShading::withAlpha(Qt::white, star.opacity));
        const double radius = star.size * w;
        painter.drawEllipse(QPointF(star.x * w, star.y * h), radius, radius);
    }

    painter.setBrush(ColorShading::argb(kSun));
    const double sunRadius = 0.16 * w;
    painter.drawEllipse(QPointF(0.5 * w, 0.44 * h), sunRadius, sunRadius);

    painter.setBrush(ColorShading::argb(kFarMountains));
    painter.drawPolygon(polygon(w, h, {{0, 0.68}, {0.28, 0.34}, {0.56, 0.58}, {0.78, 0.30}, {1, 0.68}}));
    painter.setBrush(ColorShading::argb(kNearHills));
    painter.drawPolygon(polygon(w, h, {{0, 0.72}, {0.18, 0.48}, {0.46, 0.72}, {0.72, 0.46}, {1, 0.72}}));

    QLinearGradient water(0, kHorizon * h, 0, h);
    water.setColorAt(0.0, ColorShading::argb(kWaterTop));
    water.setColorAt(1.0, ColorShading::argb(kWaterBottom));
    painter.fillRect(QRectF(0, kHorizon * h, w, h - kHorizon * h), water);

    // Ripples under the sun's reflection.
    const double rippleHeight = kRippleThickness * h;
    for (const Speck& ripple : ripples()) {
        painter.setBrush(ColorShading::withAlpha(ColorShading::argb(kRippleColour), ripple.opacity));
        const double half = ripple.size * w;
        painter.drawRoundedRect(QRectF(ripple.x * w - half, ripple.y * h - rippleHeight / 2, 2 * half, rippleHeight),
                                rippleHeight / 2, rippleHeight / 2);
    }

    painter.setBrush(ColorShading::withAlpha(ColorShading::argb(kReflection), kReflectionOpacity));
    for (int i = 0; i < 5; ++i) {
        const double barWidth = (0.24 - 0.035 * i) * w;
        const double barHeight = 0.018 * h;
        const QPointF centre(0.5 * w, (0.73 + 0.048 * i) * h);
        const QRectF bar(centre.x() - barWidth / 2, centre.y() - barHeight / 2, barWidth, barHeight);
        painter.drawRoundedRect(bar, kReflectionRadius, kReflectionRadius);
    }
    painter.restore();
}

void ProceduralArtPainter::paint(QPainter& painter, const QSizeF& size) const {
    const int n = gridSize < 1 ? 1 : gridSize;
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    painter.translate(-pieceColumn * size.width(), -pieceRow * size.height());
    paintPicture(painter, QSizeF(n * size.width(), n * size.height()));
    painter.restore();
}

}  // namespace tolvaren
