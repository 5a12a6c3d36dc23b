/*
 * Checks the shared localization singleton: setting an equal locale twice emits changed once, the
 * texts and layout direction follow the locale, and the test puts back the locale it found.
 */
#include "l10n/current_localizations.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

TEST(CurrentLocalizationsTest, SwitchingTheLanguageNotifiesOnceAndTurnsTheLayout) {
    CurrentLocalizations& current = CurrentLocalizations::instance();
    const AppLocale before = current.locale();
    QSignalSpy spy(&current, &CurrentLocalizations::changed);

    current.setLocale(AppLocale{QStringLiteral("ar"), QString()});
    // The repeated call with an equal locale must not notify again, so the spy counts exactly one
    // signal.
    current.setLocale(AppLocale{QStringLiteral("ar"), QString()});
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(current.texts().localeName(), QStringLiteral("ar"));
    EXPECT_EQ(current.layoutDirection(), Qt::RightToLeft);

    current.setLocale(AppLocale{QStringLiteral("en"), QString()});
    EXPECT_EQ(currentTexts().appTitle(), QStringLiteral("Tolvaren"));
    EXPECT_EQ(current.layoutDirection(), Qt::LeftToRight);
    current.setLocale(before);
}

}  // namespace
}  // namespace tolvaren
