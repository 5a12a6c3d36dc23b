#pragma once

#include <QString>
#include <QStringView>

namespace tolvaren {

// A locale as the interface languages know it: a language code and an
// optional script code (a country is never consulted).
struct AppLocale {
  QString languageCode;  // lower case, retired codes replaced ("in" -> "id")
  QString scriptCode;    // title case ("Hant"), or empty

  // Reads a platform locale name such as "zh-Hant-TW", "pt_BR" or "iw". The
  // script is taken from the name as given; no likely script is filled in.
  static AppLocale fromName(QStringView name);

  // "zh_Hant", "pt".
  QString toString() const;

  bool operator==(const AppLocale&) const = default;
};

}  // namespace tolvaren
