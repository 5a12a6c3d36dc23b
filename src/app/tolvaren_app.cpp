#include "app/tolvaren_app.h"

#include "l10n/supported_locales.h"

namespace tolvaren {

std::optional<TolvarenApp::Locale> TolvarenApp::parseLocale(const QString& code) {
  if (code.isEmpty()) return std::nullopt;
  const QString normalized = code.toLower().replace(u'_', u'-');
  if (normalized == u"zh-hant" || normalized == u"zh-tw" || normalized == u"zh-hk" || normalized == u"zh-mo") {
    return Locale{QStringLiteral("zh"), QStringLiteral("Hant")};
  }
  if (normalized.startsWith(u"zh")) return Locale{QStringLiteral("zh"), QString()};
  const QString language = normalized.section(u'-', 0, 0);
  for (const SupportedLocale& supported : kSupportedLocales) {
    if (language == QLatin1StringView(supported.languageCode)) return Locale{language, QString()};
  }
  return std::nullopt;
}

}  // namespace tolvaren
