/*
 * Paints the fixed-size checkers catalog icon: a rounded square with a diagonal red gradient and
 * one pale red disc ringed in white at its centre.
 */
#include "games/checkers/ui/checkers_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

CheckersIcon::CheckersIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void CheckersIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFDC2626));
    fill.setColorAt(1.0, ColorShading::argb(0xFF991B1B));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kDiameter = 23.76;
    constexpr double kBorder = 3;
    painter.setPen(QPen(Qt::white, kBorder));
    painter.setBrush(ColorShading::argb(0xFFFCA5A5));
    // The border lies outside the circle's 23.76 across.
    const double r = kDiameter / 2 + kBorder / 2;
    painter.drawEllipse(QPointF(kSize / 2.0, kSize / 2.0), r - kBorder, r - kBorder);
}

}  // namespace tolvaren
