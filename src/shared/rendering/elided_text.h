#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace tolvaren {

// Plain text cut to a number of lines, the last one ending in an ellipsis when
// the text does not fit. Text is never read as markup.
class ElidedText {
public:
    // Lays the text out in lines of the rect's width from its top-left
    // corner, at most maxLines of them, each lineHeight × the font's pixel size
    // apart. Returns the height used.
    static double paint(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                        const QColor& color, int maxLines, double lineHeight = 1.0,
                        Qt::Alignment alignment = Qt::AlignLeft);

    // The lines of the text broken to the width as paint() breaks them,
    // all of them, without an ellipsis and without the spaces at their ends.
    static QStringList lines(const QString& text, const QFont& font, double width);

    // One line cut with an ellipsis to the width.
    static QString oneLine(const QString& text, const QFont& font, double width);
};

}  // namespace tolvaren
