#pragma once

#include "l10n/app_locale.h"
#include "l10n/text_keys.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace tolvaren {

// One interface text key per value, named like its text operation.
enum class TextKey : std::uint16_t {
#define TOLVAREN_TEXT_KEY_VALUE(name) name,
  TOLVAREN_TEXT_KEYS(TOLVAREN_TEXT_KEY_VALUE)
#undef TOLVAREN_TEXT_KEY_VALUE
};

class AppLocalizationsDelegate;

// The interface texts of one language: one operation per text key. Every text
// is a constant of the program; reading one indexes a constant table and
// allocates nothing. Objects are small and immutable; one class per supported
// locale derives from this one (app_localizations_languages.h, generated).
class AppLocalizations {
 public:
  virtual ~AppLocalizations() = default;

  // "zh_Hant" for Traditional Chinese, otherwise the language code ("en", "fil").
  const QString& localeName() const { return m_localeName; }
  // Position of the locale among the supported locales.
  int localeIndex() const { return m_localeIndex; }

  QString text(TextKey key) const;

#define TOLVAREN_TEXT_OPERATION(name) \
  QString name() const { return text(TextKey::name); }
  TOLVAREN_TEXT_KEYS(TOLVAREN_TEXT_OPERATION)
#undef TOLVAREN_TEXT_OPERATION

  // The text delegate through which the application loads a language.
  static const AppLocalizationsDelegate& delegate();

 protected:
  explicit AppLocalizations(int localeIndex);

 private:
  int m_localeIndex;
  QString m_localeName;
};

// The text object of a supported locale: "zh" with script "Hant" gives
// Traditional Chinese, any other locale its language's object. Throws
// std::invalid_argument for a language that is not supported.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const AppLocale& locale);

}  // namespace tolvaren
