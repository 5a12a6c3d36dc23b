#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace tolvaren {

// The part of a locale that share links, poster texts and layout direction
// depend on: a language code and an optional script code, exactly as given
// (no script is inferred from a country).
struct ShareLocale {
    QString languageCode;  // lower case, e.g. "en", "zh"
    QString scriptCode;    // title case, e.g. "Hant"; empty when none

    // Parses a locale name such as "en", "zh_Hant", "zh-Hant-TW" or "pt_BR".
    static ShareLocale fromName(QStringView name);
    // Qt always fills in a script; only Traditional Chinese keeps one here.
    static ShareLocale fromQLocale(const QLocale& locale);

    // The language code with legacy codes mapped to current ones (iw, in, mo).
    QString language() const;

    friend bool operator==(const ShareLocale&, const ShareLocale&) = default;
};

}  // namespace tolvaren
