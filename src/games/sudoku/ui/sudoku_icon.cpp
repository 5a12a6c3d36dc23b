/*
 * Paints the sudoku catalog icon: a rounded square with a diagonal gradient, then a 3 x 3 grid of
 * rounded tiles. Every length is a fraction of the side, so the same drawing works at any size.
 * Tiles with a digit are nearly opaque and show the digit centred; the others are faint and empty.
 */
#include "games/sudoku/ui/sudoku_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Proportions of the side.
constexpr double kRadius = 12.0 / 44.0;
// Each value is a fraction of the side. At the catalog's 44 the margin is 7 px, the gap 2 px and
// the tile corners 3 px.
constexpr double kMargin = 7.0 / 44.0;
constexpr double kGap = 2.0 / 44.0;
constexpr double kTileRadius = 3.0 / 44.0;
constexpr double kTextSize = 0.17;

}  // namespace

// A size below 1 is raised to 1, so the fixed size and the tile arithmetic never work on a zero or
// negative side.
SudokuIcon::SudokuIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void SudokuIcon::paintEvent(QPaintEvent*) {
    const double side = size_;
    const QRectF square(0, 0, side, side);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF2563EB));
    fill.setColorAt(1.0, ColorShading::argb(0xFF4F46E5));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * side, kRadius * side);

    // An empty string marks a faint tile with no digit. Index i is drawn at row i / 3, column i %
    // 3.
    const char* const digits[] = {"9", "", "4", "", "5", "", "2", "", "7"};
    const double margin = kMargin * side;
    const double gap = kGap * side;
    // Three tiles and two gaps fill the side between the two margins. At side 44 this is (44 - 14
    // - 4) / 3, about 8.67 px per tile.
    const double tile = (side - 2 * margin - 2 * gap) / 3;
    painter.setFont(AppFonts::font(kTextSize * side, 900));
    for (int i = 0; i < 9; ++i) {
        const QRectF rect(margin + (i % 3) * (tile + gap), margin + (i / 3) * (tile + gap), tile, tile);
        const QString digit = QString::fromLatin1(digits[i]);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::withAlpha(Qt::white, digit.isEmpty() ? 0.2 : 0.92));
        painter.drawRoundedRect(rect, kTileRadius * side, kTileRadius * side);
        if (!digit.isEmpty()) {
            painter.setPen(ColorShading::argb(0xFF1D4ED8));
            painter.drawText(rect, Qt::AlignCenter, digit);
        }
    }
}

}  // namespace tolvaren
