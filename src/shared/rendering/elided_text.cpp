/*
 * Breaks plain text into lines with QTextLayout, wrapping at word boundaries or inside words that
 * are too long. breakLines stops after maxLines lines and reports how much of the text those lines
 * cover. paint uses that count to join the leftover text onto the last line and elide it, while
 * lines() asks for every line and trims each. oneLine hands a single-line cut to TextMeasure.
 */
#include "shared/rendering/elided_text.h"

#include "shared/rendering/text_measure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace tolvaren {
namespace {

// At most maxLines lines of the text broken to the width as the text engine
// breaks them; `consumed` is the length of the text they hold.
QStringList breakLines(const QString& text, const QFont& font, double width, int maxLines, int& consumed) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    consumed = 0;
    // Each createLine lays out the next line. Stopping at maxLines leaves the rest unlaid, so
    // consumed ends before the end of the text.
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

QStringList ElidedText::lines(const QString& text, const QFont& font, double width) {
    int consumed = 0;
    // The width is raised to at least 1 so that a zero or negative width still gets a layout.
    QStringList lines = breakLines(text, font, std::max(1.0, width), std::numeric_limits<int>::max(), consumed);
    for (QString& line : lines) {
        line = line.trimmed();
    }
    return lines;
}

QString ElidedText::oneLine(const QString& text, const QFont& font, double width) {
    return TextMeasure::elidedRight(font, text, std::max(0.0, width));
}

double ElidedText::paint(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                         const QColor& color, int maxLines, double lineHeight, Qt::Alignment alignment) {
    if (text.isEmpty() || maxLines <= 0 || rect.width() <= 0) {
        return 0.0;
    }
    const QFontMetricsF metrics(font);
    // The line pitch is the larger of the font height and pixelSize × lineHeight. pixelSize is −1
    // for a point-sized font, so the font height wins there.
    const double step = std::max(metrics.height(), font.pixelSize() * lineHeight);
    // Centres each font-height box within its step. For example, step 24 with height 18 puts the
    // text 3 below the top of its step.
    const double inset = (step - metrics.height()) / 2.0;

    // Break into lines the way the text engine does, then cut the last line.
    int consumed = 0;
    QStringList lines = breakLines(text, font, rect.width(), maxLines, consumed);
    if (lines.isEmpty()) {
        return 0.0;
    }
    if (consumed < text.size()) {
        // The rest of the text is appended to the last line before eliding, so the ellipsis
        // replaces the end of that line and shows that more text follows.
        lines.last() = metrics.elidedText(lines.last() + text.mid(consumed), Qt::ElideRight, rect.width());
    }

    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    double y = rect.top();
    for (const QString& line : lines) {
        const QRectF box(rect.left(), y + inset, rect.width(), metrics.height());
        // TextSingleLine keeps a newline from wrapping inside the box. Trimming drops the spaces
        // that the break left at the line ends.
        painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                         line.trimmed());
        y += step;
    }
    painter.restore();
    // The height counts whole steps, including the insets. For example, 3 lines at step 20 return
    // 60.
    return step * static_cast<double>(lines.size());
}

}  // namespace tolvaren
