/*
 * Paints the fixed-size catalogue icon. It draws a rounded square with a diagonal two-stop
 * gradient, then the red general's character from XiangqiGlyphs centred on it.
 */
#include "games/xiangqi/ui/xiangqi_icon.h"

#include "games/xiangqi/ui/xiangqi_glyphs.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

XiangqiIcon::XiangqiIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    // The translucent background lets the parent show through at the rounded corners.
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void XiangqiIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    // The gradient runs from the top-left corner to the bottom-right one.
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFB45309));
    fill.setColorAt(1.0, ColorShading::argb(0xFF78350F));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 10.56, 10.56);
    painter.setFont(AppFonts::font(23.76, 900));
    painter.setPen(ColorShading::argb(0xFFFFFBEB));
    painter.drawText(square, Qt::AlignCenter, XiangqiGlyphs::of(XqPiece{XqPieceType::general, true}));
}

}  // namespace tolvaren
