/*
 * Chooses between the English and Chinese text of a built-in pair by checking whether the current
 * locale name begins with "zh".
 */
#include "games/common/rules/bilingual.h"

#include "l10n/current_localizations.h"

namespace tolvaren {

bool chineseContentActive() {
    return currentTexts().localeName().startsWith(QStringLiteral("zh"));
}

QString pickBilingual(const QString& english, const QString& chinese) {
    return chineseContentActive() ? chinese : english;
}

QString pickBilingual(const char* english, const char* chinese) {
    return pickBilingual(QString::fromUtf8(english), QString::fromUtf8(chinese));
}

}  // namespace tolvaren
