/*
 * Paints the gomoku launcher icon as a fixed-size translucent widget. It draws a rounded amber
 * square with one black stone near the top-left and one white stone mirrored at the bottom-right.
 * Each stone is shaded by a radial gradient whose light spot sits up and to the left, giving a
 * raised look.
 */
#include "games/gomoku/ui/gomoku_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace tolvaren {
namespace {

void paintStone(QPainter& painter, QPointF centre, double diameter, bool black) {
    const double r = diameter / 2;
    // The highlight sits 0.35 r up and left of the centre and spreads to 1.3 r, so the far rim
    // reaches the darker end colour.
    QRadialGradient shine(centre - QPointF(r * 0.35, r * 0.35), r * 1.3);
    shine.setColorAt(0.0, black ? ColorShading::argb(0xFF475569) : Qt::white);
    shine.setColorAt(1.0, black ? ColorShading::argb(0xFF0F172A) : ColorShading::argb(0xFFCBD5E1));
    painter.setPen(QPen(ColorShading::argb(0xFF0F172A), 1.2));
    painter.setBrush(shine);
    painter.drawEllipse(centre, r, r);
}

}  // namespace

GomokuIcon::GomokuIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void GomokuIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFD97706));
    fill.setColorAt(1.0, ColorShading::argb(0xFFB45309));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kStone = 14.96;
    paintStone(painter, QPointF(7.92 + kStone / 2, 9.68 + kStone / 2), kStone, true);
    // Uses the same 7.92 and 9.68 insets measured from the opposite corner, so the two stones are
    // point-symmetric about the centre.
    paintStone(painter, QPointF(kSize - 7.92 - kStone / 2, kSize - 9.68 - kStone / 2), kStone, false);
}

}  // namespace tolvaren
