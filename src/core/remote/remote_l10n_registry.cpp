/*
 * Keeps a process-wide table from text key to per-locale texts, rebuilt wholesale from a catalog
 * snapshot and read with locale fallback. replaceFromSnapshot builds a fresh table and swaps it in
 * only at the end, so the old table stays in place until then. resolve normalises the requested
 * locale the same way stored keys were normalised. Empty texts are never stored, so a key exists
 * only when at least one locale has text for it.
 */
#include "core/remote/remote_l10n_registry.h"

#include "core/remote/remote_catalog_snapshot.h"
#include "core/remote/remote_ordered_map.h"

#include <QHash>

#include <array>

namespace tolvaren {
namespace {

using LocaleTexts = RemoteOrderedMap<QString, QString>;

// A function-local static, created on first use and living for the rest of the process.
QHash<QString, LocaleTexts>& entries() {
    static QHash<QString, LocaleTexts> table;
    return table;
}

}  // namespace

QString RemoteL10nRegistry::normaliseLocale(const QString& locale) {
    return locale.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

void RemoteL10nRegistry::replaceFromSnapshot(const RemoteCatalogSnapshot& snapshot) {
    QHash<QString, LocaleTexts> table;
    for (const RemoteGameSpec& spec : snapshot.games) {
        enum Kind { title, description, rule1, rule2, rule3, kindCount };
        std::array<LocaleTexts, kindCount> texts;
        for (const auto& [locale, i18n] : spec.i18n) {
            // Turns "zh_Hant" into "zh-hant". Two spellings that normalise alike share one entry,
            // and the later text wins.
            const QString localeKey = normaliseLocale(locale);
            if (!i18n.title.isEmpty()) texts[title].insertOrAssign(localeKey, i18n.title);
            if (!i18n.description.isEmpty()) texts[description].insertOrAssign(localeKey, i18n.description);
            // Only the first three rules are used. A game with fewer rules leaves the later rule
            // keys without that locale.
            for (int line = 0; line < 3 && line < i18n.rules.size(); ++line) {
                if (!i18n.rules[line].isEmpty()) texts[rule1 + line].insertOrAssign(localeKey, i18n.rules[line]);
            }
        }
        const QString prefix = QStringLiteral("remote_") + spec.id;
        const QStringList ruleKeys = spec.ruleKeys();
        const std::array<QString, kindCount> keys{prefix + QStringLiteral("_title"), prefix + QStringLiteral("_desc"),
                                                  ruleKeys[0], ruleKeys[1], ruleKeys[2]};
        for (int kind = 0; kind < kindCount; ++kind) {
            // A kind with no text in any locale gets no key. If two games share an id, the later
            // game's texts replace the earlier ones.
            if (!texts[kind].isEmpty()) table.insert(keys[kind], std::move(texts[kind]));
        }
    }
    entries() = std::move(table);
}

std::optional<QString> RemoteL10nRegistry::resolve(const QString& key, const QString& localeName) {
    const auto found = entries().constFind(key);
    if (found == entries().constEnd() || found->isEmpty()) return std::nullopt;
    const LocaleTexts& texts = *found;
    const QString locale = normaliseLocale(localeName);
    if (const QString* text = texts.find(locale)) return *text;
    // Tries the language part alone: "zh-hant" falls back to "zh".
    if (const QString* text = texts.find(locale.section(QLatin1Char('-'), 0, 0))) return *text;
    if (const QString* text = texts.find(QStringLiteral("en"))) return *text;
    if (const QString* text = texts.find(QStringLiteral("zh"))) return *text;
    // The isEmpty check above guarantees an entry here. It is the locale that appeared first.
    return texts.entries().first().second;
}

}  // namespace tolvaren
