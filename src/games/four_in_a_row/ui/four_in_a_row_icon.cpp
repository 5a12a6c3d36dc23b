/*
 * Paints the fixed 44 × 44 catalog icon: a rounded square filled with a blue gradient from
 * top-left to bottom-right, then four plain discs in a 2 × 2 grid.
 */
#include "games/four_in_a_row/ui/four_in_a_row_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

FourInARowIcon::FourInARowIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void FourInARowIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF2563EB));
    fill.setColorAt(1.0, ColorShading::argb(0xFF1D4ED8));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kMargin = 7.04;
    constexpr double kGap = 4;
    // Two discs and one gap fill the width inside the margins: (44 - 2 × 7.04 - 4) / 2 = 12.96 per
    // disc.
    const double disc = (kSize - 2 * kMargin - kGap) / 2;
    const quint32 colours[4] = {0xFFEF4444, 0xFFFDE047, 0xFFFDE047, 0xFFEF4444};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so the top row is red, yellow and the bottom
        // row is yellow, red.
        const double x = kMargin + (i % 2) * (disc + kGap);
        const double y = kMargin + (i / 2) * (disc + kGap);
        painter.setBrush(ColorShading::argb(colours[i]));
        painter.drawEllipse(QRectF(x, y, disc, disc));
    }
}

}  // namespace tolvaren
