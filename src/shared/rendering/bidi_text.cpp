#include "shared/rendering/bidi_text.h"

#include <QPainter>

namespace tolvaren {

void BidiText::drawLine(QPainter& painter, const QRectF& rect, const QString& text, Qt::LayoutDirection direction) {
    const Qt::LayoutDirection before = painter.layoutDirection();
    painter.setLayoutDirection(directionOf(text));
    painter.drawText(rect, static_cast<int>(startOf(direction) | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    painter.setLayoutDirection(before);
}

}  // namespace tolvaren
