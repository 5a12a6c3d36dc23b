#pragma once

#include <QColor>
#include <QPixmap>

namespace tolvaren {

// The gem palette: a colour and a glyph shape per cell value 1..7 (value 0,
// the transient empty cell, is transparent).
namespace Match3Gems {

QColor color(int value);
// The glyph of `value` (its shape) in `color`, `size` logical pixels square,
// painted once per shape, colour, size and pixel ratio and then reused.
const QPixmap& glyph(int value, const QColor& color, int size, qreal pixelRatio);
// Paints the glyph of `value` filling `rect` (no cache).
void paintGlyph(QPainter& painter, const QRectF& rect, int value, const QColor& color);

}  // namespace Match3Gems
}  // namespace tolvaren
