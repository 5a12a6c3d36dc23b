/*
 * Paints the ball sort catalog icon. Every size is authored for a 44 px square and multiplied by
 * size / 44, so the gradient tile and its two columns of white-ringed discs keep their proportions
 * at any size.
 */
#include "games/ball_sort/ui/ball_sort_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;
constexpr double kDisc = 11.44;
constexpr double kRing = 1.2;

// One column: two discs spread evenly down the icon's height.
void paintColumn(QPainter& painter, double centerX, double side, double scale, quint32 upper, quint32 lower) {
    const double disc = kDisc * scale;
    // Three equal gaps around two discs: at 44, (44 − 22.88) / 3 = 7.04, so the discs' tops are
    // 7.04 and 25.52, leaving 7.04 below.
    const double space = (side - 2 * disc) / 3;
    painter.setPen(QPen(Qt::white, kRing * scale));
    const quint32 colors[] = {upper, lower};
    for (int i = 0; i < 2; ++i) {
        painter.setBrush(ColorShading::argb(colors[i]));
        const double top = space + i * (disc + space);
        painter.drawEllipse(QRectF(centerX - disc / 2, top, disc, disc));
    }
}

}  // namespace

// Sizes below 1 are raised to 1, which keeps both the fixed size and the scale positive.
BallSortIcon::BallSortIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    // The widget is translucent, so what lies behind it shows past the rounded corners.
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void BallSortIcon::paintEvent(QPaintEvent*) {
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF8B5CF6));
    fill.setColorAt(1.0, ColorShading::argb(0xFF06B6D4));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Without a pen the tile has no outline; paintColumn sets its own white pen for the rings.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);

    // Two columns spread evenly across the icon.
    const double disc = kDisc * scale;
    const double space = (size_ - 2 * disc) / 3;
    // The column centres follow the same even spacing: at 44, 7.04 + 5.72 = 12.76 and 14.08 +
    // 17.16 = 31.24, mirror images about 22.
    paintColumn(painter, space + disc / 2, size_, scale, 0xFFFDE047, 0xFFFB7185);
    paintColumn(painter, 2 * space + 1.5 * disc, size_, scale, 0xFF34D399, 0xFF60A5FA);
}

}  // namespace tolvaren
