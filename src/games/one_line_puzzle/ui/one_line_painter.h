#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace tolvaren {

class OneLinePuzzleEngine;

// Paints the lines of a one-line figure over a drawing area of the given
// size, in the figure's index order: a used line as a navy band with the
// path colour inside and a faint white highlight, a line not yet used in the
// plain line colour. A dot at (x, y) lies at (x × width, y × height).
class OneLinePainter {
public:
    static constexpr double kUsedOutline = 11.0;
    static constexpr double kUsedWidth = 7.0;
    static constexpr double kUsedHighlight = 2.2;
    static constexpr double kFreeWidth = 5.0;

    OneLinePainter(const OneLinePuzzleEngine& engine, QColor pathColor, QColor lineColor);

    void paint(QPainter& painter, QSizeF size) const;

private:
    const OneLinePuzzleEngine& engine_;
    QColor pathColor_;
    QColor lineColor_;
};

}  // namespace tolvaren
