/*
 * Paints the fixed 44 × 44 ludo icon: a white rounded square with a light grey outline, holding
 * four coloured rounded cells laid out in a 2 × 2 grid.
 */
#include "games/ludo/ui/ludo_icon.h"

#include "shared/rendering/color_shading.h"

#include <QPainter>

#include <array>

namespace tolvaren {

LudoIcon::LudoIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void LudoIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel inset puts the 1 px pen on pixel centres, keeping the outline crisp and
    // inside the widget.
    const QRectF square(0.5, 0.5, kSize - 1, kSize - 1);
    painter.setPen(QPen(ColorShading::argb(0xFFCBD5E1), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kMargin = 6.16;
    constexpr double kGap = 3;
    // Each cell is (44 − 12.32 − 3) / 2 = 14.34 px, so two cells plus the gap fill the space
    // inside the margins.
    const double cell = (kSize - 2 * kMargin - kGap) / 2;
    static constexpr std::array<quint32, 4> kColours{0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(ColorShading::argb(kColours[static_cast<std::size_t>(i)]));
        // i % 2 picks the column and i / 2 picks the row, so cells 0 and 1 form the top row.
        painter.drawRoundedRect(QRectF(kMargin + (i % 2) * (cell + kGap), kMargin + (i / 2) * (cell + kGap), cell, cell),
                                4, 4);
    }
}

}  // namespace tolvaren
