/*
 * Paints the falling-blocks catalog icon at any square size: a rounded gradient tile with a yellow
 * T piece, laid out in units of a 44-pixel design and scaled by size / 44.
 */
#include "games/falling_blocks/ui/falling_blocks_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;
constexpr double kSquare = 8.0;
constexpr double kGap = 1.5;

}  // namespace

// The size is kept at 1 or more so the widget never gets a zero size; the translucent background
// lets the rounded corners show what lies behind.
FallingBlocksIcon::FallingBlocksIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void FallingBlocksIcon::paintEvent(QPaintEvent*) {
    const double s = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF8B5CF6));
    fill.setColorAt(1.0, ColorShading::argb(0xFF2563EB));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * s, kRadius * s);

    // A T: three squares in a row and one below the middle.
    const double step = kSquare + kGap;
    // Centres the three-wide piece: (44 - 24 - 3) / 2 = 8.5 design units from the left.
    const double left = (kDesignSize - 3 * kSquare - 2 * kGap) / 2;
    // Centres the two rows: (44 - 16 - 1.5) / 2 = 13.25 design units from the top.
    const double top = (kDesignSize - 2 * kSquare - kGap) / 2;
    painter.setPen(QPen(ColorShading::argb(0xFF0F172A), 1.2 * s));
    painter.setBrush(ColorShading::argb(0xFFFACC15));
    // Each pair is (row, col) in squares; step spacing includes the 1.5-unit gap.
    for (const auto& [row, col] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 1}}) {
        painter.drawRoundedRect(QRectF((left + col * step) * s, (top + row * step) * s, kSquare * s, kSquare * s),
                                2 * s, 2 * s);
    }
}

}  // namespace tolvaren
