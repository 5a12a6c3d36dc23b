#pragma once

// Where a word-wrapped right-to-left label paints its first line, compared
// with the same words painted alone on one line, right-aligned in the label:
// a wrapped line must keep all its glyphs inside the label and end at its
// right edge, as the single line does.

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace tolvaren::testing {

// Leftmost and rightmost column with ink in the rows [top, bottom) (-1, -1
// when there is none).
inline std::pair<int, int> inkColumns(const QImage& image, int top, int bottom) {
    int left = INT_MAX;
    int right = -1;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 110) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < 0 ? std::pair{-1, -1} : std::pair{left, right};
}

// For a word-wrapped label of a right-to-left text aligned to its start:
// what is wrong with its first line, or an empty text. Ink is compared to
// within a pixel.
inline QString firstLineFault(QLabel& label) {
    const QString text = label.text();
    const QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                         -label.margin());
    const QFontMetrics metrics(label.font());
    // The first line as the text engine breaks the text at the label's width.
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(contents.width());
    layout.endLayout();
    const QString first = text.mid(line.textStart(), line.textLength()).trimmed();
    // The block of lines sits in the contents as the label's alignment says.
    const int block =
        metrics.boundingRect(QRect(0, 0, contents.width(), 100000), Qt::TextWordWrap, text).height();
    int top = contents.top();
    if (label.alignment() & Qt::AlignVCenter) {
        top += (contents.height() - block) / 2;
    } else if (label.alignment() & Qt::AlignBottom) {
        top += contents.height() - block;
    }
    const int bottom = top + metrics.height();

    QImage painted(label.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    label.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage alone(label.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    {
        QPainter painter(&alone);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(contents.left(), top, contents.width(), bottom - top),
                         Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine |
                             Qt::TextForceRightToLeft,
                         first);
    }
    const auto [left, right] = inkColumns(painted, top, bottom);
    const auto [aloneLeft, aloneRight] = inkColumns(alone, top, bottom);
    if (metrics.horizontalAdvance(first) > contents.width()) {
        return QStringLiteral("\"%1\" is wider than the label").arg(first);
    }
    if (right < 0 || std::abs(left - aloneLeft) > 1 || std::abs(right - aloneRight) > 1) {
        return QStringLiteral("first line \"%1\" inked at %2..%3, alone at %4..%5 of %6 px")
            .arg(first)
            .arg(left)
            .arg(right)
            .arg(aloneLeft)
            .arg(aloneRight)
            .arg(label.width());
    }
    return {};
}

}  // namespace tolvaren::testing
