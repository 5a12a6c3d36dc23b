/*
 * Paints the catalog icon at any side length. The layout constants are values for a 44 px design
 * and are multiplied by size / 44. The background is a rounded square with a corner-to-corner
 * gradient; three white rounded tiles labelled 1 to 3 fill the first three places of a 2 x 2 grid.
 */
#include "games/sliding_puzzle/ui/sliding_puzzle_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;
constexpr double kMargin = 6.16;
constexpr double kGap = 3.0;
constexpr double kTileRadius = 4.0;
constexpr double kTextSize = 9.68;

}  // namespace

// Sides below 1 become 1, so the widget never has an empty size.
SlidingPuzzleIcon::SlidingPuzzleIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void SlidingPuzzleIcon::paintEvent(QPaintEvent*) {
    // Everything below scales from the 44 px design; at 88 px, for example, the corner radius
    // becomes 24.
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF0D9488));
    fill.setColorAt(1.0, ColorShading::argb(0xFF0284C7));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);

    const double margin = kMargin * scale;
    const double gap = kGap * scale;
    // Two tiles and one gap fill the space inside the margins. At 44 px: (44 - 12.32 - 3) / 2 ≈
    // 14.3 per tile.
    const double tile = (size_ - 2 * margin - gap) / 2;
    painter.setFont(AppFonts::font(kTextSize * scale, 900));
    const QString labels[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int i = 0; i < 3; ++i) {
        // i % 2 picks the column and i / 2 the row, so the labels run 1, 2 across the top and 3 at
        // the bottom left.
        const QRectF rect(margin + (i % 2) * (tile + gap), margin + (i / 2) * (tile + gap), tile, tile);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(rect, kTileRadius * scale, kTileRadius * scale);
        painter.setPen(ColorShading::argb(0xFF0D9488));
        painter.drawText(rect, Qt::AlignCenter, labels[i]);
    }
}

}  // namespace tolvaren
