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

// The value under `key` in one of this thread's tables, measured once.
template <typename Value, typename Measure>
Value rememberedOr(QHash<QString, Value> Remembered::*table, const QString& key, Measure measure) {
    Remembered& cache = remembered();
    if (const auto found = (cache.*table).constFind(key); found != (cache.*table).cend()) {
        return *found;
    }
    Value value = measure();
    cache.makeRoom();
    (cache.*table).insert(key, value);
    return value;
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
    const auto measure = [&] { return QFontMetricsF(font).horizontalAdvance(text); };
    return mayHoldEmoji(text) ? rememberedOr(&Remembered::advances, keyOf(font, text), measure) : measure();
}

QString TextMeasure::elidedRight(const QFont& font, const QString& text, double width) {
    const auto measure = [&] { return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width); };
    if (!mayHoldEmoji(text)) {
        return measure();
    }
    // The text engine works in 1/64 pixel.
    const QString key = keyOf(font, text) + u'\x1f' + QString::number(std::trunc(width * 64.0));
    return rememberedOr(&Remembered::elisions, key, measure);
}

int TextMeasure::rememberedCount() {
    const Remembered& cache = remembered();
    return static_cast<int>(cache.advances.size() + cache.elisions.size());
}

}  // namespace tolvaren
