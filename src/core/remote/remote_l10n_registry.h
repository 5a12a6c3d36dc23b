#pragma once

#include <QString>

#include <optional>

namespace tolvaren {

struct RemoteCatalogSnapshot;

// The process-wide table of remote game texts: per text key
// ("remote_<id>_title", "_desc", "_r1" to "_r3"), the texts by locale key in
// the order the locales first appeared. UI thread only.
class RemoteL10nRegistry {
public:
    RemoteL10nRegistry() = delete;

    // Replaces the whole table with the texts of the snapshot's games.
    static void replaceFromSnapshot(const RemoteCatalogSnapshot& snapshot);

    // The text for the key in the locale ("en", "zh_Hant", ...): the exact
    // locale, then its language, then "en", then "zh", then the first text
    // stored. None when the table holds no text for the key.
    static std::optional<QString> resolve(const QString& key, const QString& localeName);

    // Locale key form: lower case, "_" turned into "-".
    static QString normaliseLocale(const QString& locale);
};

}  // namespace tolvaren
