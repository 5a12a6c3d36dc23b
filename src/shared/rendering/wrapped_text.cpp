/*
 * Paints word-wrapped text with QTextLayout: each line is placed on a whole pixel below the
 * previous one plus the font's leading, and the block's total height then sets its vertical offset
 * in the rectangle.
 */
#include "shared/rendering/wrapped_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tolvaren {

void WrappedText::draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, Qt::LayoutDirection direction,
                       const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    QString lines = text;
    // QTextLayout takes a line separator, not a newline, as a forced break.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, painter.font());
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(QStyle::visualAlignment(direction, alignment & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // The line spacing of QPainter::drawText: the font's leading between
    // lines, each line on a whole pixel.
    const double leading = QFontMetricsF(painter.font()).leading();
    // Starting at minus the leading cancels the leading added before the first line, so the first
    // line sits at 0: with leading 1, ceil(-1 + 1) = 0.
    double height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0.0, rect.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    height = std::max(0.0, height);
    double top = rect.top();
    if (alignment & Qt::AlignBottom) {
        top += rect.height() - height;
    } else if (alignment & Qt::AlignVCenter) {
        // A block taller than the rectangle gets a negative offset and overflows above and below
        // equally.
        top += (rect.height() - height) / 2;
    }
    layout.draw(&painter, QPointF(rect.left(), top));
}

}  // namespace tolvaren
