/*
 * Paints the catalog icon: a rounded gradient square holding three centred, rounded bars that
 * widen from the top bar to the bottom one. Every length is set for a 44 px design and scaled by
 * size / 44, so the proportions hold at any size.
 */
#include "games/tower_of_hanoi/ui/tower_of_hanoi_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;
constexpr double kBarHeight = 0.14;
constexpr double kBarRadius = 4.0;
constexpr double kBarGap = 3.0;

}  // namespace

// Sizes below 1 are raised to 1, and the widget is fixed square at that side.
TowerOfHanoiIcon::TowerOfHanoiIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void TowerOfHanoiIcon::paintEvent(QPaintEvent*) {
    // At size 88 the scale is 2, which doubles the corner radius, the bar radius and the gap.
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF4F46E5));
    fill.setColorAt(1.0, ColorShading::argb(0xFF7C3AED));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);

    // The bars, top to bottom, in a column standing on the bottom edge.
    const struct {
        quint32 color;
        double width;
    } bars[] = {{0xFFFDE047, 0.28}, {0xFF34D399, 0.44}, {0xFFFB7185, 0.6}};
    // Bar heights and widths are fractions of the side itself; only the radii and the gap go
    // through the scale.
    const double barHeight = kBarHeight * size_;
    const double gap = kBarGap * scale;
    // The column top is the side less three bar heights and two gaps, so the lowest bar ends flush
    // on the bottom edge: at 44 px, 44 − 3 × 6.16 − 2 × 3 = 19.52.
    double top = size_ - 3 * barHeight - 2 * gap;
    for (const auto& bar : bars) {
        const double width = bar.width * size_;
        painter.setBrush(ColorShading::argb(bar.color));
        painter.drawRoundedRect(QRectF((size_ - width) / 2, top, width, barHeight), kBarRadius * scale,
                                kBarRadius * scale);
        top += barHeight + gap;
    }
}

}  // namespace tolvaren
