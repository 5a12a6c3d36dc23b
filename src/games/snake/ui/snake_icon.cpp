/*
 * Paints the snake catalog icon: a rounded square with a diagonal gradient, a thick round-capped
 * curve made of two cubic segments, and a small dot near the curve's end. Every coordinate is
 * written for a 44-pixel square and multiplied by the scale factor s, so the drawing follows the
 * widget size.
 */
#include "games/snake/ui/snake_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;

}  // namespace

// Clamping to at least 1 keeps the widget a valid fixed size and the scale positive, even for a
// zero or negative size.
SnakeIcon::SnakeIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void SnakeIcon::paintEvent(QPaintEvent*) {
    // For example, a size of 88 gives s = 2, so the corner radius becomes 24 and the stroke width
    // 10.4.
    const double s = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF4ADE80));
    fill.setColorAt(1.0, ColorShading::argb(0xFF15803D));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * s, kRadius * s);

    QPainterPath squiggle(QPointF(9 * s, 30 * s));
    squiggle.cubicTo(QPointF(14 * s, 40 * s), QPointF(20 * s, 14 * s), QPointF(25 * s, 22 * s));
    squiggle.cubicTo(QPointF(29 * s, 28 * s), QPointF(31 * s, 14 * s), QPointF(35 * s, 13 * s));
    QPen pen(ColorShading::argb(0xFFFACC15), 5.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(squiggle);
    // The pen is cleared before the dot so the dot is only filled and takes no 5.2-unit outline
    // from the curve.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(0xFF0F172A));
    painter.drawEllipse(QPointF(35.6 * s, 12.2 * s), 1.1 * s, 1.1 * s);
}

}  // namespace tolvaren
