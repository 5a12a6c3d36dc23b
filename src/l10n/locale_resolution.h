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
  // locale names (platform names such as "zh-Hant-TW") that matches: same
  // language and script, else the same language; a language-only match on a
  // later name yields to a better match on a following name of that language.
  // When nothing matches: the first supported locale, Arabic.
  static AppLocale resolve(const std::optional<AppLocale>& stored, const QStringList& preferredNames);

  // The user's preferred languages as the platform names them, most preferred first.
  static QStringList systemPreferredNames();

  // Right to left for Arabic and Hebrew.
  static Qt::LayoutDirection layoutDirection(const AppLocale& locale);
};

}  // namespace tolvaren
