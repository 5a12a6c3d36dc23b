/*
 * Paints the jigsaw's catalog icon as a fixed square widget whose side is the requested size,
 * raised to at least 1. The square holds a rounded diagonal gradient with a white puzzle glyph
 * centred on it.
 */
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_icon.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

// Clamping to 1 keeps a zero or negative size from producing an empty widget; the fixed size makes
// layouts keep the icon square.
JigsawPuzzleIcon::JigsawPuzzleIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void JigsawPuzzleIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFF97316));
    fill.setColorAt(1.0, ColorShading::argb(0xFFEC4899));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Corner radius and glyph scale with the side: at 44 the radius is 10.56 and the glyph box is
    // 25.52 wide, centred at (22, 22).
    const double radius = 0.24 * size_;
    painter.drawRoundedRect(square, radius, radius);
    const double glyph = 0.58 * size_;
    IconFont::paint(painter, QRectF(square.center().x() - glyph / 2, square.center().y() - glyph / 2, glyph, glyph),
                    QStringLiteral("extension_rounded"), Qt::white);
}

}  // namespace tolvaren
