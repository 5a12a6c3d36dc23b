/*
 * Paints the catalog icon entirely in paintEvent from constants designed for a 44-pixel square,
 * multiplied by size_ / 44. A rounded gradient square is drawn first, then two tubes, each through
 * paintMiniTube.
 */
#include "games/water_sort/ui/water_sort_icon.h"

#include "games/common/kit/tube_sort_drawing.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
// Every length here is multiplied by the scale before use.
constexpr double kRadius = 12.0;
constexpr double kTubeWidth = 10.56;
constexpr double kTubeHeight = 26.0;
constexpr double kTubeBorder = 1.5;
constexpr double kTopRadius = 3.0;
constexpr double kBottomRadius = 10.0;

// Draws a translucent glass, then two equal bands of colour clipped to it, and strokes the white
// border last so it lies over the liquid.
void paintMiniTube(QPainter& painter, const QRectF& rect, double scale, quint32 upper, quint32 lower) {
    const QPainterPath glass = tubeGlassPath(rect, kTopRadius * scale, kBottomRadius * scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::withAlpha(Qt::white, 0.22));
    painter.drawPath(glass);
    // save and restore keep the clip from cutting the border stroke drawn after it.
    painter.save();
    painter.setClipPath(glass);
    const double band = rect.height() / 2;
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), band), ColorShading::argb(upper));
    painter.fillRect(QRectF(rect.left(), rect.top() + band, rect.width(), band), ColorShading::argb(lower));
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, kTubeBorder * scale));
    painter.drawPath(glass);
}

}  // namespace

// The side is kept at least 1, so the scale in paintEvent stays above zero.
WaterSortIcon::WaterSortIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void WaterSortIcon::paintEvent(QPaintEvent*) {
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF0EA5E9));
    fill.setColorAt(1.0, ColorShading::argb(0xFF6366F1));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);

    // Two tubes spread evenly: equal room before, between and after them.
    const double width = kTubeWidth * scale;
    const double height = kTubeHeight * scale;
    // At size 44: space = (44 − 2 × 10.56) / 3 ≈ 7.63 and top = (44 − 26) / 2 = 9. The tubes start
    // at x ≈ 7.63 and x ≈ 25.81.
    const double space = (size_ - 2 * width) / 3;
    const double top = (size_ - height) / 2;
    paintMiniTube(painter, QRectF(space, top, width, height), scale, 0xFFFDE047, 0xFFFB7185);
    paintMiniTube(painter, QRectF(2 * space + width, top, width, height), scale, 0xFF34D399, 0xFF38BDF8);
}

}  // namespace tolvaren
