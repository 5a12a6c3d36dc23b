#include "l10n/app_localizations.h"

#include "l10n/app_localizations_delegate.h"
#include "l10n/l10n_tables.h"
#include "l10n/supported_locales.h"

#include <stdexcept>

namespace tolvaren {

// Defined with the generated tables: a new object of the locale's class.
std::unique_ptr<AppLocalizations> makeAppLocalizations(int localeIndex);

AppLocalizations::AppLocalizations(int localeIndex)
    : m_localeIndex(localeIndex),
      m_localeName(QString::fromLatin1(kSupportedLocales[static_cast<std::size_t>(localeIndex)].localeName)) {}

QString AppLocalizations::text(TextKey key) const {
  return l10n_tables::text(l10n_tables::kInterfaceTexts[m_localeIndex][static_cast<int>(key)]);
}

const AppLocalizationsDelegate& AppLocalizations::delegate() {
  static const AppLocalizationsDelegate instance;
  return instance;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const AppLocale& locale) {
  // A supported locale with the same language and script first ("zh" with
  // "Hant"), else the one of the language alone; a country never counts.
  for (bool withScript : {true, false}) {
    for (int i = 0; i < kSupportedLocaleCount; ++i) {
      const SupportedLocale& supported = kSupportedLocales[static_cast<std::size_t>(i)];
      if (supported.scriptCode.empty() == withScript) continue;
      if (locale.languageCode == QLatin1StringView(supported.languageCode) &&
          (!withScript || locale.scriptCode == QLatin1StringView(supported.scriptCode))) {
        return makeAppLocalizations(i);
      }
    }
  }
  throw std::invalid_argument(
      "AppLocalizations.delegate failed to load unsupported locale \"" + locale.toString().toStdString() +
      "\". This is likely an issue with the localizations generation tool. Please report it with a "
      "reproducible sample app and the configuration of the text generator that was used.");
}

}  // namespace tolvaren
