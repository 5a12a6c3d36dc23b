#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace tolvaren {

// Plain text broken into lines at word boundaries, as QPainter::drawText
// breaks it with Qt::TextWordWrap (same lines, same line spacing), each line
// aligned by the text layout itself.
//
// QPainter::drawText moves every right-aligned line of a right-to-left text
// that ends in a space (every wrapped line but the last) one space further
// left, as if the space were drawn at its left end; it is not drawn there, so
// such a line stops a space short of the right edge, and a line that just
// fits loses its leftmost glyph past the left edge. Word-wrapped labels draw
// through here instead.
class WrappedText {
public:
    // `alignment`: horizontal alignment (logical ones made visual for
    // `direction`) and vertical placement of the whole block in `rect`.
    // `direction`: the text's own direction (QString::isRightToLeft()).
    static void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, Qt::LayoutDirection direction,
                     const QString& text);
};

}  // namespace tolvaren
