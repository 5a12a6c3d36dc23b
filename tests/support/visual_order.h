#pragma once

// The order in which a line of text stands on screen: for checks that a
// text reads as intended in a right-to-left layout.

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace tolvaren::testing {

// The characters of `text` from left to right as one line of it, read in
// `direction` as a painter of that direction reads it, stands on screen
// (characters that draw nothing, such as direction marks, left out).
inline QString visualOrder(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    std::vector<std::pair<double, QString>> placed;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        double left = std::numeric_limits<double>::max();
        for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), static_cast<int>(length))) {
            for (const QPointF& position : run.positions()) {
                left = std::min(left, position.x());
            }
        }
        const bool drawsNothing = QChar::category(text.at(i).unicode()) == QChar::Other_Format;
        if (left != std::numeric_limits<double>::max() && !drawsNothing) {
            placed.emplace_back(left, text.mid(i, length));
        }
        i += length;
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QString order;
    for (const auto& [left, part] : placed) {
        order += part;
    }
    return order;
}

}  // namespace tolvaren::testing
