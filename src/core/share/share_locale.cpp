/*
 * Reduces locale names to a lower-case language code and an optional title-case script code. It
 * also maps three legacy language codes to current ones.
 */
#include "core/share/share_locale.h"

#include <QRegularExpression>
#include <QStringList>

namespace tolvaren {

ShareLocale ShareLocale::fromName(QStringView name) {
    ShareLocale locale;
    // Splits on both separators and skips empty parts, so "zh--Hant" still gives two parts; an
    // empty name returns an empty locale.
    const QStringList parts = name.toString().split(QRegularExpression(QStringLiteral("[-_]")),
                                                    Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return locale;
    }
    locale.languageCode = parts.front().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // Only the first later part of exactly four letters counts as a script. "zh-hant-TW" gives
        // zh and Hant, while "pt_BR" gives pt and no script.
        if (part.size() == 4) {
            locale.scriptCode = part.left(1).toUpper() + part.mid(1).toLower();
            break;
        }
    }
    return locale;
}

ShareLocale ShareLocale::fromQLocale(const QLocale& locale) {
    const QString bcp = locale.bcp47Name();
    // Only the language section of the BCP 47 name is kept, which drops any script or region Qt
    // reports.
    ShareLocale result = fromName(bcp.section(u'-', 0, 0));
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalHanScript) {
        result.scriptCode = QStringLiteral("Hant");
    }
    return result;
}

QString ShareLocale::language() const {
    // Compared lower-cased, so "IW" also maps to "he".
    const QString lower = languageCode.toLower();
    if (lower == u"iw") {
        return QStringLiteral("he");
    }
    if (lower == u"in") {
        return QStringLiteral("id");
    }
    if (lower == u"mo") {
        return QStringLiteral("ro");
    }
    return lower;
}

}  // namespace tolvaren
