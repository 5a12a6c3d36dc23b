#pragma once

#include <QFont>
#include <QString>

namespace tolvaren {

// Text widths and one-line elisions as QFontMetricsF gives them, remembered
// (per thread) for text that holds colour emoji. The colour emoji font keeps
// its glyphs as PNG pictures, and the text engine decodes the picture again
// each time it measures such a glyph: a card's "🏆 1200" costs fifty times
// what a plain label does. Other text is measured directly.
class TextMeasure {
public:
    // QFontMetricsF(font).horizontalAdvance(text).
    static double advance(const QFont& font, const QString& text);
    // QFontMetricsF(font).elidedText(text, Qt::ElideRight, width).
    static QString elidedRight(const QFont& font, const QString& text, double width);

    // Whether the text holds a character the colour emoji font may draw.
    static bool mayHoldEmoji(const QString& text);
    // Entries remembered on this thread (for tests).
    static int rememberedCount();
};

}  // namespace tolvaren
