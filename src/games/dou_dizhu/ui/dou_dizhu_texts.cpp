#include "games/dou_dizhu/ui/dou_dizhu_texts.h"

#include "games/common/bilingual.h"

#include <QFile>
#include <QHash>

#include <utility>

// Resources of a static library are registered explicitly.
static void registerDouDizhuResources() { Q_INIT_RESOURCE(dou_dizhu_texts); }

namespace tolvaren {
namespace {

using Pairs = QHash<QString, std::pair<QString, QString>>;

QString unescape(QString text) {
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

Pairs loadPairs() {
    registerDouDizhuResources();
    Pairs pairs;
    QFile file(QStringLiteral(":/games/dou_dizhu_texts.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        return pairs;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() == 3) {
            pairs.insert(cells[0], {unescape(cells[1]), unescape(cells[2])});
        }
    }
    return pairs;
}

const Pairs& pairs() {
    static const Pairs kPairs = loadPairs();
    return kPairs;
}

}  // namespace

int DouDizhuTexts::count() {
    return static_cast<int>(pairs().size());
}

QString DouDizhuTexts::english(const char* key) {
    return pairs().value(QString::fromLatin1(key)).first;
}

QString DouDizhuTexts::chinese(const char* key) {
    return pairs().value(QString::fromLatin1(key)).second;
}

QString DouDizhuTexts::text(const char* key) {
    const auto pair = pairs().value(QString::fromLatin1(key));
    return pickBilingual(pair.first, pair.second);
}

}  // namespace tolvaren
