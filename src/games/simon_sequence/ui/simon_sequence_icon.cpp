/*
 * Paints the Simon catalog icon on a fixed square: a rounded square filled with a left-to-right
 * gradient between two colours, and a white icon-font glyph centred on it. Everything is drawn
 * from size_, scaled against a 44 design size.
 */
#include "games/simon_sequence/ui/simon_sequence_icon.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;
constexpr double kGlyphShare = 0.56;

}  // namespace

// A size of zero or below gives a 1 by 1 widget. The translucent background lets the parent show
// at the cut corners.
SimonSequenceIcon::SimonSequenceIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void SimonSequenceIcon::paintEvent(QPaintEvent*) {
    // At size 88 the scale is 2, so the corner radius is 24.
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.topRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFEC4899));
    fill.setColorAt(1.0, ColorShading::argb(0xFF8B5CF6));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);
    // At size 44 the glyph box is 24.64 wide, inset 9.68 on each side.
    const double glyph = kGlyphShare * size_;
    const QRectF glyphRect((size_ - glyph) / 2, (size_ - glyph) / 2, glyph, glyph);
    IconFont::paint(painter, glyphRect, QStringLiteral("psychology_rounded"), Qt::white);
}

}  // namespace tolvaren
