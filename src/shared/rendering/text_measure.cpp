#include "shared/rendering/text_measure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace tolvaren {

namespace {

// Enough for every card, banner and button label of a screen in a few
// languages; dropped whole when full.
constexpr qsizetype kMaxEntries = 4096;

struct Remembered {
    QHash<QString, double> advances;
    QHash<QString, QString> elisions;

    void makeRoom() {
        if (advances.size() + elisions.size() >= kMaxEntries) {
            advances.clear();
            elisions.clear();
        }
    }
};

Remembered& remembered() {
    thread_local Remembered cache;
    return cache;
}

// Everything that decides a measurement: the font's description (which leaves
// out the fallback families and the hinting) and the text.
QString keyOf(const QFont& font, const QString& text) {
    return font.key() + u'\x1f' + font.families().join(u'\x1e') + u'\x1f' +
           QString::number(static_cast<int>(font.hintingPreference())) + u'\x1f' + text;
}

}  // namespace

bool TextMeasure::mayHoldEmoji(const QString& text) {
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        // Astral planes (most emoji), the symbol blocks from arrows to the
        // miscellaneous symbols and arrows, and the emoji presentation selector.
        if (ch.isSurrogate() || (code >= 0x2190 && code <= 0x2BFF) || code == 0xFE0F) {
            return true;
        }
    }
    return false;
}

double TextMeasure::advance(const QFont& font, const QString& text) {
    if (!mayHoldEmoji(text)) {
        return QFontMetricsF(font).horizontalAdvance(text);
    }
    Remembered& cache = remembered();
    const QString key = keyOf(font, text);
    if (const auto found = cache.advances.constFind(key); found != cache.advances.cend()) {
        return *found;
    }
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    cache.makeRoom();
    cache.advances.insert(key, width);
    return width;
}

QString TextMeasure::elidedRight(const QFont& font, const QString& text, double width) {
    if (!mayHoldEmoji(text)) {
        return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    }
    Remembered& cache = remembered();
    // The text engine works in 1/64 pixel.
    const QString key = keyOf(font, text) + u'\x1f' + QString::number(std::trunc(width * 64.0));
    if (const auto found = cache.elisions.constFind(key); found != cache.elisions.cend()) {
        return *found;
    }
    QString elided = QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    cache.makeRoom();
    cache.elisions.insert(key, elided);
    return elided;
}

int TextMeasure::rememberedCount() {
    const Remembered& cache = remembered();
    return static_cast<int>(cache.advances.size() + cache.elisions.size());
}

}  // namespace tolvaren
