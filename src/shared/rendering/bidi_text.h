#pragma once

#include <QChar>
#include <QRectF>
#include <QString>

class QPainter;

namespace tolvaren {

// Helpers for text that mixes the directions of writing.
class BidiText {
public:
    // `text` as one left-to-right unit inside a paragraph of either direction:
    // wrapped in a left-to-right isolate (U+2066 … U+2069), so that its parts
    // keep their order and the words around it keep theirs. A date key such
    // as "2026-12-17" after Arabic words would otherwise read "17-12-2026":
    // the digits take the direction of the letters before them.
    static QString leftToRightUnit(const QString& text) { return QChar(0x2066) + text + QChar(0x2069); }

    // The direction `text` reads in by itself: that of its first letter with a
    // direction, left to right without one.
    static Qt::LayoutDirection directionOf(const QString& text) {
        return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    }

    // The start of an interface laid out in `direction`, as an absolute
    // horizontal alignment: the left, or the right in right to left.
    static Qt::Alignment startOf(Qt::LayoutDirection direction);

    // Draws one line of `text` in `rect`, centred vertically, read in its own
    // direction and set at the start of an interface laid out in `direction`:
    // an English title in an Arabic screen stands at the right and, when cut,
    // loses its end, as an Arabic one does.
    static void drawLine(QPainter& painter, const QRectF& rect, const QString& text, Qt::LayoutDirection direction);

    // Draws a text made of numbers, signs and symbols ("+20", "🔥 +10 ×3",
    // "+4") as it reads in English, whatever the painter's direction: read
    // right to left, the signs and symbols around the digits would change
    // sides ("20+"). `flags` as for QPainter::drawText.
    static void drawLeftToRight(QPainter& painter, const QRectF& rect, int flags, const QString& text);
};

}  // namespace tolvaren
