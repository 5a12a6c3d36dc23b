/*
 * Parses platform locale names into a language and an optional script, and prints them back.
 * fromName cuts off any encoding or modifier suffix, makes the separators uniform and maps retired
 * language codes. It keeps the second part only when that part looks like a script subtag.
 */
#include "l10n/app_locale.h"

#include <QStringList>

namespace tolvaren {

namespace {

QString currentLanguageCode(const QString& code) {
  if (code == u"in") return QStringLiteral("id");
  if (code == u"iw") return QStringLiteral("he");
  if (code == u"mo") return QStringLiteral("ro");
  return code;
}

bool isScriptSubtag(const QString& part) {
  // Only four ASCII letters count as a script: "Hant" does, but "TW" and "419" do not.
  if (part.size() != 4) return false;
  for (QChar c : part) {
    if (c.unicode() >= 0x80 || !c.isLetter()) return false;
  }
  return true;
}

}  // namespace

AppLocale AppLocale::fromName(QStringView name) {
  // Drops an encoding or modifier suffix ("de_DE.UTF-8", "sr_RS@latin").
  QString bare = name.toString();
  for (QChar separator : {QChar(u'.'), QChar(u'@')}) {
    const qsizetype end = bare.indexOf(separator);
    if (end >= 0) bare.truncate(end);
  }
  bare.replace(u'_', u'-');
  // Skipping empty parts means names such as "en--Latn" still parse as language plus script.
  const QStringList parts = bare.split(u'-', Qt::SkipEmptyParts);
  AppLocale locale;
  if (parts.isEmpty()) return locale;
  locale.languageCode = currentLanguageCode(parts.front().toLower());
  if (parts.size() > 1 && isScriptSubtag(parts[1])) {
    // The script is put in title case, so "HANT" becomes "Hant".
    locale.scriptCode = parts[1].left(1).toUpper() + parts[1].mid(1).toLower();
  }
  return locale;
}

QString AppLocale::toString() const {
  // The language and script are joined with an underscore.
  return scriptCode.isEmpty() ? languageCode : languageCode + u'_' + scriptCode;
}

}  // namespace tolvaren
