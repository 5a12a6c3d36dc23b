/*
 * Paints the Klondike catalog icon at a fixed size: a green rounded square with a diagonal
 * gradient, a card shadow, then a white outlined card with centred text above it.
 */
#include "games/solitaire/ui/solitaire_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

SolitaireIcon::SolitaireIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    // The translucent background keeps the corners outside the rounded square clear.
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void SolitaireIcon::paintEvent(QPaintEvent*) {
    const double s = kSize;
    const QRectF square(0, 0, s, s);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF10B981));
    fill.setColorAt(1.0, ColorShading::argb(0xFF047857));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The corner radius is 0.24 of the side, about 10.6 px at 44.
    painter.drawRoundedRect(square, 0.24 * s, 0.24 * s);

    // The card is 0.46 by 0.64 of the side, about 20 by 28 px at 44; 0.27 + 0.46 + 0.27 = 1
    // centres it horizontally.
    const QRectF card(s * 0.27, s * 0.17, 0.46 * s, 0.64 * s);
    painter.setBrush(ColorShading::withAlpha(ColorShading::argb(0xFF0F172A), 0.35));
    // The shadow is the card's shape moved 2 px down and drawn first, so the card hides all but
    // its lower edge.
    painter.drawRoundedRect(card.translated(0, 2), 4, 4);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(ColorShading::argb(0xFF0F172A), 1.2));
    painter.drawRoundedRect(card, 4, 4);
    painter.setPen(ColorShading::argb(0xFF0F172A));
    painter.setFont(AppFonts::font(11, 900));
    painter.drawText(card, Qt::AlignCenter, QStringLiteral("A♠"));
}

}  // namespace tolvaren
