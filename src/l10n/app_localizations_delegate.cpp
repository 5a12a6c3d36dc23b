/*
 * Answers the application's locale questions from the supported-locale table. isSupported matches
 * on the language alone, load hands the locale to lookupAppLocalizations, and reloading is never
 * asked for.
 */
#include "l10n/app_localizations_delegate.h"

#include "l10n/app_localizations.h"
#include "l10n/supported_locales.h"

namespace tolvaren {

bool AppLocalizationsDelegate::isSupported(const AppLocale& locale) const {
  for (const SupportedLocale& supported : kSupportedLocales) {
    if (locale.languageCode == QLatin1StringView(supported.languageCode)) return true;
  }
  return false;
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const AppLocale& locale) const {
  return lookupAppLocalizations(locale);
}

bool AppLocalizationsDelegate::shouldReload(const AppLocalizationsDelegate&) const { return false; }

}  // namespace tolvaren
