#pragma once

#include "l10n/app_locale.h"

#include <QStringList>
#include <Qt>

#include <optional>

namespace tolvaren {

// Chooses the interface locale among the supported locales.
class LocaleResolution {
 public:
  LocaleResolution() = delete;

  // The stored choice when there is one, else the first of the preferred
  // locale names (platform names such as "zh-Hant-TW") that matches: the
  // supported locale of the same language and script, else of the same
  // language. The script counts only as the name gives it ("zh-TW" is
  // Simplified Chinese, although the platform may list "zh-Hant-TW" after it).
  // When nothing matches: the first supported locale, Arabic.
  static AppLocale resolve(const std::optional<AppLocale>& stored, const QStringList& preferredNames);

  // The user's preferred languages as the platform names them, most preferred first.
  static QStringList systemPreferredNames();

  // Right to left for Arabic and Hebrew.
  static Qt::LayoutDirection layoutDirection(const AppLocale& locale);
};

}  // namespace tolvaren
