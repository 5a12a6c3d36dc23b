/*
 * Loads key, English and Chinese triples from a tab-separated resource into a hash once, at
 * construction. The lookups then return either side, or the side pickBilingual selects for the
 * current locale.
 */
#include "games/common/rules/card_text_pairs.h"

#include "games/common/rules/bilingual.h"

#include <QFile>
#include <QStringList>

namespace tolvaren {
namespace {

QString unescape(QString text) {
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

}  // namespace

CardTextPairs::CardTextPairs(const QString& resourcePath) {
    QFile file(resourcePath);
    // A file that cannot be opened leaves the table empty, so every lookup then returns an empty
    // string.
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        // Lines with more or fewer than three tab cells are skipped, and a repeated key overwrites
        // the earlier pair.
        if (cells.size() == 3) {
            pairs_.insert(cells[0], {unescape(cells[1]), unescape(cells[2])});
        }
    }
}

QString CardTextPairs::english(const char* key) const {
    return pairs_.value(QString::fromLatin1(key)).first;
}

QString CardTextPairs::chinese(const char* key) const {
    return pairs_.value(QString::fromLatin1(key)).second;
}

QString CardTextPairs::text(const char* key) const {
    const auto pair = pairs_.value(QString::fromLatin1(key));
    return pickBilingual(pair.first, pair.second);
}

}  // namespace tolvaren
