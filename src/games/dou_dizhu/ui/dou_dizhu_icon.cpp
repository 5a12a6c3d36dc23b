/*
 * Paints the fixed-size dou dizhu catalog icon. The constructor pins the widget to a kSize square
 * with a see-through background. paintEvent fills a rounded square with a corner-to-corner
 * gradient, then draws one icon-font glyph centred on it.
 */
#include "games/dou_dizhu/ui/dou_dizhu_icon.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

DouDizhuIcon::DouDizhuIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void DouDizhuIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFDC2626));
    fill.setColorAt(1.0, ColorShading::argb(0xFF991B1B));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A corner radius of 10.56 on a 44-pixel side is 0.24 of the side.
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kGlyph = 24.64;
    // The glyph box is centred: (44 − 24.64) / 2 = 9.68 pixels in from the left and top edges.
    const QRectF glyphRect((kSize - kGlyph) / 2, (kSize - kGlyph) / 2, kGlyph, kGlyph);
    IconFont::paint(painter, glyphRect, QStringLiteral("style_rounded"), ColorShading::argb(0xFFFFE082));
}

}  // namespace tolvaren
