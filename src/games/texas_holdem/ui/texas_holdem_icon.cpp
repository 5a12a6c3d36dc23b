/*
 * Paints the hold'em catalog icon: a filled rounded square with a centred glyph, on a transparent
 * widget of fixed size.
 */
#include "games/texas_holdem/ui/texas_holdem_icon.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QPainter>

namespace tolvaren {

TexasHoldemIcon::TexasHoldemIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    // The translucent background leaves the area outside the rounded corners see-through.
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void TexasHoldemIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(0xFF065F46));
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kGlyph = 24.64;
    // The glyph is centred: (44 − 24.64) / 2 = 9.68 from each edge.
    const QRectF glyphRect((kSize - kGlyph) / 2, (kSize - kGlyph) / 2, kGlyph, kGlyph);
    IconFont::paint(painter, glyphRect, QStringLiteral("casino_rounded"), ColorShading::argb(0xFFFACC15));
}

}  // namespace tolvaren
