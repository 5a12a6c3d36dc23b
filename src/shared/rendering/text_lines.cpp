/*
 * Breaks text into lines with a QTextLayout set to the caller's direction and wrap mode, recording
 * each line's raw slice, its trimmed painted width and its height.
 */
#include "shared/rendering/text_lines.h"

#include "shared/rendering/text_measure.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace tolvaren {

QList<TextLines::Line> TextLines::broken(const QString& text, const QFont& font, double width,
                                         Qt::LayoutDirection direction, bool anywhere) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    QList<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A negative width is treated as 0.
        line.setLineWidth(std::max(0.0, width));
        const QString piece = text.mid(line.textStart(), line.textLength());
        // The advance is measured on the trimmed piece, so its spaces add nothing while the stored
        // text keeps them.
        lines.append({piece, TextMeasure::advance(font, piece.trimmed()), line.height()});
    }
    layout.endLayout();
    return lines;
}

}  // namespace tolvaren
