/*
 * Paints a gradient tile and its glyph at any pixel size. The style's radius and glyph size are
 * given for a 44-unit tile and are multiplied by size_/44.
 */
#include "games/common/glyph_tile_icon.h"

#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr double kDesignSize = 44.0;

}  // namespace

GlyphTileIcon::GlyphTileIcon(int size, Style style, QWidget* parent)
    : QWidget(parent), size_(std::max(1, size)), style_(std::move(style)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void GlyphTileIcon::paintEvent(QPaintEvent*) {
    // For example, size 88 gives scale 2, a corner radius of 21.12 and a glyph of 51.04, placed at
    // offset (88 - 51.04) / 2 = 18.48.
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    // Horizontal ends the gradient at the top-right corner; otherwise it runs along the diagonal
    // to the bottom-right corner.
    QLinearGradient fill(square.topLeft(), style_.horizontal ? square.topRight() : square.bottomRight());
    fill.setColorAt(0.0, style_.from);
    fill.setColorAt(1.0, style_.to);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, style_.radius * scale, style_.radius * scale);
    const double glyph = style_.glyphSize * scale;
    IconFont::paint(painter, QRectF((size_ - glyph) / 2, (size_ - glyph) / 2, glyph, glyph), style_.glyph,
                    style_.glyphColor);
}

}  // namespace tolvaren
