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
  QList<AppLocale> preferred;
  if (stored) {
    preferred.append(*stored);
  } else {
    for (const QString& name : preferredNames) preferred.append(AppLocale::fromName(name));
  }
  const SupportedLocale* languageMatch = nullptr;
  for (qsizetype i = 0; i < preferred.size(); ++i) {
    const AppLocale& locale = preferred[i];
    if (const SupportedLocale* match = withScript(locale)) return toAppLocale(*match);
    if (languageMatch) return toAppLocale(*languageMatch);
    languageMatch = ofLanguage(locale);
    // The most preferred language wins at once unless the next name refines it.
    const bool nextRefines = i + 1 < preferred.size() && preferred[i + 1].languageCode == locale.languageCode;
    if (languageMatch && i == 0 && !nextRefines) return toAppLocale(*languageMatch);
  }
  return toAppLocale(languageMatch ? *languageMatch : kSupportedLocales.front());
}

QStringList LocaleResolution::systemPreferredNames() { return QLocale::system().uiLanguages(); }

Qt::LayoutDirection LocaleResolution::layoutDirection(const AppLocale& locale) {
  const SupportedLocale* supported = ofLanguage(locale);
  return supported && supported->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace tolvaren
