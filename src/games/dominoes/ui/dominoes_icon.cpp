/*
 * Paints a fixed-size icon widget: a rounded square with a diagonal gradient, holding a white
 * upright tile with a divider across its middle and one number in each half.
 */
#include "games/dominoes/ui/dominoes_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

DominoesIcon::DominoesIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void DominoesIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF0F172A));
    fill.setColorAt(1.0, ColorShading::argb(0xFF334155));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kWidth = 19.36;
    constexpr double kHeight = 31.68;
    // The tile is centred in the square: (44 − 19.36) / 2 = 12.32 from the left and (44 − 31.68) /
    // 2 = 6.16 from the top.
    const QRectF tile((kSize - kWidth) / 2, (kSize - kHeight) / 2, kWidth, kHeight);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(tile, 6, 6);
    painter.setPen(QPen(ColorShading::argb(0xFF334155), 1.0));
    // The divider runs along the tile's vertical centre, inset 3 px from each side.
    painter.drawLine(QPointF(tile.left() + 3, tile.center().y()), QPointF(tile.right() - 3, tile.center().y()));
    painter.setPen(Qt::black);
    painter.setFont(AppFonts::font(11, 900));
    const QRectF top(tile.left(), tile.top(), tile.width(), tile.height() / 2);
    painter.drawText(top, Qt::AlignCenter, QStringLiteral("6"));
    // The lower number uses the top half's rectangle shifted down by half the tile's height.
    painter.drawText(top.translated(0, tile.height() / 2), Qt::AlignCenter, QStringLiteral("3"));
}

}  // namespace tolvaren
