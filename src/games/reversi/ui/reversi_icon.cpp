/*
 * Paints the reversi catalog icon. A rounded square is filled with a diagonal gradient, and two
 * stones are drawn side by side at mid-height. A shared helper gives each stone a radial highlight
 * and a thin outline.
 */
#include "games/reversi/ui/reversi_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace tolvaren {
namespace {

// The highlight's focus sits 0.35 radius up and left of the centre and its radius is 1.3 times the
// stone's, so the lower right edge reaches the dark stop.
void paintStone(QPainter& painter, QPointF centre, double diameter, bool black) {
    const double r = diameter / 2;
    QRadialGradient shine(centre - QPointF(r * 0.35, r * 0.35), r * 1.3);
    shine.setColorAt(0.0, black ? ColorShading::argb(0xFF475569) : Qt::white);
    shine.setColorAt(1.0, black ? ColorShading::argb(0xFF0F172A) : ColorShading::argb(0xFFCBD5E1));
    painter.setPen(QPen(ColorShading::argb(0xFF0F172A), 1.2));
    painter.setBrush(shine);
    painter.drawEllipse(centre, r, r);
}

}  // namespace

ReversiIcon::ReversiIcon(QWidget* parent) : QWidget(parent) {
    // The fixed size and translucent background let whatever lies behind the widget show past the
    // rounded corners.
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void ReversiIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF059669));
    fill.setColorAt(1.0, ColorShading::argb(0xFF047857));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kStone = 14.96;
    // Side by side, 2 px apart, centred.
    const double left = (kSize - 2 * kStone - 2) / 2;
    // With kSize 44, left = (44 − 29.92 − 2) / 2 = 6.04, so the black stone centres at x 13.52 and
    // the white one at 30.48, both at y 22.
    paintStone(painter, QPointF(left + kStone / 2, kSize / 2.0), kStone, true);
    paintStone(painter, QPointF(left + kStone * 1.5 + 2, kSize / 2.0), kStone, false);
}

}  // namespace tolvaren
