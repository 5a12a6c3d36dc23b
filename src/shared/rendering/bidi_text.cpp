/*
 * Draws text lines whose alignment follows the interface direction but whose reading order follows
 * the text itself.
 */
#include "shared/rendering/bidi_text.h"

#include <QPainter>
#include <QStyle>

namespace tolvaren {

Qt::Alignment BidiText::startOf(Qt::LayoutDirection direction) {
    // Turns the logical leading edge into AlignLeft or AlignRight for the given direction.
    return QStyle::visualAlignment(direction, Qt::AlignLeading);
}

void BidiText::drawLine(QPainter& painter, const QRectF& rect, const QString& text, Qt::LayoutDirection direction) {
    const Qt::LayoutDirection before = painter.layoutDirection();
    // The painter's direction sets the text's base direction; the old direction is restored after
    // drawing.
    painter.setLayoutDirection(directionOf(text));
    painter.drawText(rect, static_cast<int>(startOf(direction) | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    painter.setLayoutDirection(before);
}

void BidiText::drawLeftToRight(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    painter.drawText(rect, (flags & ~Qt::TextForceRightToLeft) | Qt::TextForceLeftToRight, text);
}

}  // namespace tolvaren
