/*
 * Maps a stored locale, or the platform's preferred names, onto an entry of kSupportedLocales. A
 * match on language and script wins over a match on language alone, and the first entry is the
 * last resort. Layout direction reads the rightToLeft flag of the language's first entry.
 */
#include "l10n/locale_resolution.h"

#include "l10n/supported_locales.h"

#include <QLocale>

namespace tolvaren {

namespace {

AppLocale toAppLocale(const SupportedLocale& supported) {
  return {QString::fromLatin1(supported.languageCode), QString::fromLatin1(supported.scriptCode)};
}

const SupportedLocale* withScript(const AppLocale& locale) {
  if (locale.scriptCode.isEmpty()) return nullptr;
  for (const SupportedLocale& supported : kSupportedLocales) {
    if (locale.languageCode == QLatin1StringView(supported.languageCode) &&
        locale.scriptCode == QLatin1StringView(supported.scriptCode)) {
      return &supported;
    }
  }
  return nullptr;
}

// The first supported locale of the language (the one without a script comes first).
const SupportedLocale* ofLanguage(const AppLocale& locale) {
  for (const SupportedLocale& supported : kSupportedLocales) {
    if (locale.languageCode == QLatin1StringView(supported.languageCode)) return &supported;
  }
  return nullptr;
}

}  // namespace

AppLocale LocaleResolution::resolve(const std::optional<AppLocale>& stored, const QStringList& preferredNames) {
  const auto bestMatch = [](const AppLocale& locale) {
    const SupportedLocale* match = withScript(locale);
    return match ? match : ofLanguage(locale);
  };
  if (stored) {
    // A stored locale that matches nothing goes to the first entry; the preferred names are not
    // consulted in that case.
    if (const SupportedLocale* match = bestMatch(*stored)) return toAppLocale(*match);
  } else {
    // Each name is tried by script, then by language, before the next name: a locale of language
    // "zh" with script "Hant" finds zh_Hant, and one with no script finds the plain "zh" entry.
    for (const QString& name : preferredNames) {
      if (const SupportedLocale* match = bestMatch(AppLocale::fromName(name))) return toAppLocale(*match);
    }
  }
  return toAppLocale(kSupportedLocales.front());
}

QStringList LocaleResolution::systemPreferredNames() { return QLocale::system().uiLanguages(); }

Qt::LayoutDirection LocaleResolution::layoutDirection(const AppLocale& locale) {
  // Only the language counts here, so both Chinese entries lay out left to right, and so does any
  // unsupported language.
  const SupportedLocale* supported = ofLanguage(locale);
  return supported && supported->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace tolvaren
