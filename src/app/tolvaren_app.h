#pragma once

#include "l10n/app_locale.h"

#include <QString>

#include <optional>

namespace tolvaren {

// The root of the application.
class TolvarenApp {
 public:
  // Language code and optional script.
  using Locale = AppLocale;

  // The stored language choice as a locale, or nothing to leave the choice to
  // the system: "zh-Hant", "zh-TW", "zh-HK" and "zh-MO" (any case, "_" or "-")
  // give Traditional Chinese, any other code beginning "zh" Simplified
  // Chinese, else the code's language when it is an interface language.
  static std::optional<Locale> parseLocale(const QString& code);
};

}  // namespace tolvaren
