#pragma once

#include "l10n/app_locale.h"

#include <memory>

namespace tolvaren {

class AppLocalizations;

// Loads the text object of a locale for the application; stateless.
class AppLocalizationsDelegate {
 public:
  // Whether the locale's language is one of the interface languages; script
  // and country are not looked at.
  bool isSupported(const AppLocale& locale) const;
  // The complete text object, at once; throws std::invalid_argument for an
  // unsupported locale.
  std::unique_ptr<AppLocalizations> load(const AppLocale& locale) const;
  // Loaded texts never go stale.
  bool shouldReload(const AppLocalizationsDelegate& previous) const;
};

}  // namespace tolvaren
