/*
 * Loads party prompts from a tab-separated resource table, keeping the lines whose first column
 * equals a language code. Each language's list is cached in a function-local static on first use.
 * A missing or unreadable resource yields an empty list, and that empty list stays cached.
 */
#include "games/families/party/party_prompts.h"

#include <QFile>
#include <QTextStream>

// Resources of a static library are registered explicitly.
static void registerPartyPromptResources() { Q_INIT_RESOURCE(party_prompts); }

namespace tolvaren {

namespace {

// The prompts of one language from the prompt table, in file order.
QStringList promptsOf(QLatin1String language) {
    // Registers the resources of the static library before the first open; it runs on every load.
    registerPartyPromptResources();
    QStringList prompts;
    QFile file(QStringLiteral(":/games/party_prompts.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return prompts;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Comment lines, lines without a tab and other languages are skipped; everything after the
        // first tab becomes the prompt.
        if (line.startsWith(QLatin1Char('#')) || tab < 0 || QStringView(line).left(tab) != language) {
            continue;
        }
        prompts.append(line.mid(tab + 1));
    }
    return prompts;
}

}  // namespace

const QStringList& partyPrompts() {
    static const QStringList prompts = promptsOf(QLatin1String("en"));
    return prompts;
}

const QStringList& zhWheelPrompts() {
    static const QStringList prompts = promptsOf(QLatin1String("zh"));
    return prompts;
}

}  // namespace tolvaren
