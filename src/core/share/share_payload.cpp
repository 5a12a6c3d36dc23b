/*
 * Derives a share poster's link slug, web links, gradient colours and layout direction from a
 * ShareLocale. localeSlug feeds seoUrlForLocale. The slug table is built once and shared by
 * localeSlug and callers of supportedSlugs.
 */
#include "core/share/share_payload.h"

#include "core/providers/app_environment.h"

#include <QUrl>

namespace tolvaren {

const QColor SharePayload::kDefaultAccentA = QColor::fromRgba(0xFF6366F1);
const QColor SharePayload::kDefaultAccentB = QColor::fromRgba(0xFFEC4899);

std::pair<QColor, QColor> SharePayload::gradientColors() const {
    // With one or no accent colour both defaults are used; a single given colour is not paired
    // with a default.
    if (accentColors.size() < 2) {
        return {kDefaultAccentA, kDefaultAccentB};
    }
    return {accentColors.at(0), accentColors.at(1)};
}

const QStringList& SharePayload::supportedSlugs() {
    static const QStringList slugs{
        QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("zh-hant"), QStringLiteral("ja"),
        QStringLiteral("ko"), QStringLiteral("es"), QStringLiteral("fr"),      QStringLiteral("de"),
        QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("ar"),      QStringLiteral("hi"),
        QStringLiteral("it"), QStringLiteral("tr"), QStringLiteral("vi"),      QStringLiteral("th"),
        QStringLiteral("id"), QStringLiteral("pl"), QStringLiteral("nl"),      QStringLiteral("uk"),
        QStringLiteral("sv"), QStringLiteral("da"), QStringLiteral("nb"),      QStringLiteral("fi"),
        QStringLiteral("cs"), QStringLiteral("ms"), QStringLiteral("he"),      QStringLiteral("ro"),
        QStringLiteral("el"), QStringLiteral("fil"),
    };
    return slugs;
}

QString SharePayload::localeSlug(const ShareLocale& locale) {
    const QString language = locale.language();
    // Chinese is split by script because no plain language code can match "zh-hant". Any Chinese
    // without the Hant script, including an empty script, maps to "zh".
    if (language == u"zh") {
        return locale.scriptCode == u"Hant" ? QStringLiteral("zh-hant") : QStringLiteral("zh");
    }
    // Norwegian and Tagalog link under the slugs "nb" and "fil" instead of their own codes.
    if (language == u"no") {
        return QStringLiteral("nb");
    }
    if (language == u"tl") {
        return QStringLiteral("fil");
    }
    // Membership in the table keeps a language as its own slug. The iw, in and mo codes were
    // already mapped by language(), so a locale "iw" gives "he". Any other language, such as "xx",
    // gives "en".
    if (supportedSlugs().contains(language)) {
        return language;
    }
    return QStringLiteral("en");
}

QString SharePayload::seoUrlForLocale(const ShareLocale& locale, const QString& gameId,
                                      const QString& category) {
    // Every link starts with the web address, the slug and a slash; a Japanese locale with game
    // "snake" becomes the web address followed by /ja/game/snake/.
    const QString home = appEnvironment().webAddress + u'/' + localeSlug(locale) + u'/';
    // A game id wins over a category when both are given.
    if (!gameId.isEmpty()) {
        // Percent-encoding keeps a slash or space in the id inside one path segment, so "a b"
        // becomes "a%20b".
        return home + QStringLiteral("game/") + QString::fromUtf8(QUrl::toPercentEncoding(gameId)) + u'/';
    }
    if (!category.isEmpty()) {
        return home + QStringLiteral("category/") + QString::fromUtf8(QUrl::toPercentEncoding(category)) +
               u'/';
    }
    return home;
}

bool SharePayload::isRtl(const ShareLocale& locale) {
    const QString language = locale.language();
    return language == u"ar" || language == u"he";
}

QString SharePayload::webHostName() {
    // The host part as QUrl parses the configured web address, without scheme or path.
    return QUrl(appEnvironment().webAddress).host();
}

}  // namespace tolvaren
