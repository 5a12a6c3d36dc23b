/*
 * Paints a square tile: a rounded square filled with a two-stop linear gradient, then the style's
 * glyph centred on it, either as interface-font text or as an icon-font glyph.
 */
#include "games/common/kit/glyph_tile_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

GlyphTileIcon::GlyphTileIcon(int size, Style style, QWidget* parent)
    : QWidget(parent), size_(std::max(1, size)), style_(std::move(style)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void GlyphTileIcon::paintEvent(QPaintEvent*) {
    const double side = size_;
    // Fractions become pixels: on a 48 px tile, end {1, 1} is (48, 48).
    QLinearGradient fill(style_.start * side, style_.end * side);
    fill.setColorAt(0.0, style_.from);
    fill.setColorAt(1.0, style_.to);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const double corner = kCornerScale * side;
    painter.drawRoundedRect(QRectF(0, 0, side, side), corner, corner);

    const double glyph = style_.glyphScale * side;
    // A positive weight selects text drawn in the interface font; zero falls through to the icon
    // font.
    if (style_.textWeight > 0) {
        painter.setFont(AppFonts::font(glyph, style_.textWeight));
        painter.setPen(style_.glyphColor);
        painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, style_.glyph);
        return;
    }
    // A glyphScale square centred on the tile: side 50 at 0.58 gives a 29 px square at (10.5,
    // 10.5).
    IconFont::paint(painter, QRectF((side - glyph) / 2, (side - glyph) / 2, glyph, glyph), style_.glyph,
                    style_.glyphColor);
}

}  // namespace tolvaren
