/*
 * Paints the block puzzle's catalog icon: a rounded square filled with a diagonal two-stop
 * gradient, then a 3 x 3 grid of rounded squares whose colours come from a fixed row-major table.
 * Every length is designed for a 44 px side and multiplied by size / 44 at paint time, so the
 * widget keeps no state beyond its side.
 */
#include "games/block_puzzle/ui/block_puzzle_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
// These lengths are multiplied by size / 44 when painting; at size 88 the corner radius becomes 24
// and the margin 14.08.
constexpr double kRadius = 12.0;
constexpr double kMargin = 7.04;
constexpr double kGap = 2.2;
constexpr double kSquareRadius = 2.5;

}  // namespace

// A size of zero or less becomes 1, so the widget always has a side and the paint scale stays
// positive.
BlockPuzzleIcon::BlockPuzzleIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void BlockPuzzleIcon::paintEvent(QPaintEvent*) {
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF4F46E5));
    fill.setColorAt(1.0, ColorShading::argb(0xFF06B6D4));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);

    const QColor white(Qt::white);
    const QColor yellow = ColorShading::argb(0xFFFDE047);
    const QColor faint = ColorShading::withAlpha(white, 0.25);
    const QColor grid[3][3] = {{white, white, faint}, {white, yellow, yellow}, {faint, yellow, faint}};
    const double margin = kMargin * scale;
    const double gap = kGap * scale;
    // Three cells and two gaps fill the side between the margins; at size 44 this is (44 - 14.08 -
    // 4.4) / 3, about 8.51 px.
    const double cell = (size_ - 2 * margin - 2 * gap) / 3.0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.setBrush(grid[row][column]);
            painter.drawRoundedRect(QRectF(margin + column * (cell + gap), margin + row * (cell + gap), cell, cell),
                                    kSquareRadius * scale, kSquareRadius * scale);
        }
    }
}

}  // namespace tolvaren
