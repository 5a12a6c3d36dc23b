#include "games/mahjong_solitaire/ui/mahjong_solitaire_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

MahjongSolitaireIcon::MahjongSolitaireIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void MahjongSolitaireIcon::paintEvent(QPaintEvent*) {
    const double s = size_;
    const QRectF square(0, 0, s, s);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF059669));
    fill.setColorAt(1.0, ColorShading::argb(0xFF065F46));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 0.24 * s, 0.24 * s);

    const QRectF tile(s * 0.22, s * 0.16, 0.56 * s, 0.68 * s);
    const double radius = 0.12 * s;
    // A soft shadow: a few widening, fading copies below the tile.
    for (int i = 3; i >= 1; --i) {
        const double spread = 0.025 * s * i;
        painter.setBrush(ColorShading::withAlpha(Qt::black, 0.07));
        painter.drawRoundedRect(tile.translated(0, 0.04 * s).adjusted(-spread, -spread, spread, spread),
                                radius + spread, radius + spread);
    }
    painter.setBrush(ColorShading::argb(0xFFFFFBEB));
    painter.drawRoundedRect(tile, radius, radius);
    painter.setFont(AppFonts::font(0.36 * s, 900));
    painter.setPen(ColorShading::argb(0xFF15803D));
    painter.drawText(tile, Qt::AlignCenter, QStringLiteral("發"));
}

}  // namespace tolvaren
