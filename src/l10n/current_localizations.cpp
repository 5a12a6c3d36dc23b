/*
 * Keeps one process-wide active locale with its text table; setLocale replaces both and emits
 * changed() only for a different locale.
 */
#include "l10n/current_localizations.h"

#include "l10n/locale_resolution.h"

namespace tolvaren {

CurrentLocalizations& CurrentLocalizations::instance() {
    // Heap-allocated on first call and never deleted, so it is never destroyed at exit.
    static CurrentLocalizations* state = new CurrentLocalizations();
    return *state;
}

// With no stored choice and "en" as the only preferred name, resolution starts in English.
CurrentLocalizations::CurrentLocalizations()
    : locale_(LocaleResolution::resolve(std::nullopt, QStringList{QStringLiteral("en")})),
      texts_(lookupAppLocalizations(locale_)) {}

Qt::LayoutDirection CurrentLocalizations::layoutDirection() const {
    return LocaleResolution::layoutDirection(locale_);
}

void CurrentLocalizations::setLocale(const AppLocale& locale) {
    if (locale == locale_) {
        return;
    }
    texts_ = lookupAppLocalizations(locale);
    locale_ = locale;
    emit changed();
}

}  // namespace tolvaren
