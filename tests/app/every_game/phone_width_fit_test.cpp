// Every language in the real application window at a phone's size,
// 390 × 844: the five tabs, a game frame with its rules, the pause and result
// cards and the share sheet, each state walked by the fit check (fit_check.h)
// that collects every misfit of the whole run. Every game's own frame is
// walked in the languages with the longest texts by the every-game window
// pass (every_game_window_sizes_test.cpp).

#include "application_window.h"
#include "fit_check.h"

#include "features/game/game_scaffold.h"
#include "features/game/overlay_card.h"
#include "features/game/rules_dialog.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/supported_locales.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tolvaren {
namespace {

using testing::ApplicationWindow;
using testing::FitCheck;

const QSize kPhone(390, 844);

QString localeName(int index) {
    const std::string_view name = kSupportedLocales[static_cast<std::size_t>(index)].localeName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The languages are checked in groups, one test per group, so that CTest
// runs the groups side by side. A window per language takes about 3 s in
// the sanitized build:
// CTest cases: 10
constexpr int kLanguagesPerGroup = 3;
constexpr int kLanguageGroups = (kSupportedLocaleCount + kLanguagesPerGroup - 1) / kLanguagesPerGroup;

class PhoneWidthFitTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { QApplication::setLayoutDirection(Qt::LeftToRight); }

    // The window in the language at 390 × 844, through the tabs and a game.
    void checkLanguage(const QString& locale) {
        fits.setLanguage(locale);
        ApplicationWindow window(locale);
        window.resize(kPhone);
        ASSERT_EQ(window.app().size(), kPhone);
        constexpr const char* kTabs[] = {"home", "catalog", "favourites", "achievements", "settings"};
        for (int tab : {0, 1, 2, 3, 4}) {
            window.view().router().goBranch(tab);
            window.paint();
            ApplicationWindow::settle();
            fits.check(&window.app(), QString::fromLatin1(kTabs[tab]));
        }

        GameScaffold* frame = window.openGame("sudoku");
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(testing::waitUntil([&] { return frame->session()->level() >= 1; }));
        ApplicationWindow::settle();
        fits.check(&window.app(), QStringLiteral("game"));

        frame->showRulesDialog();
        ASSERT_NE(frame->rulesDialog(), nullptr);
        ApplicationWindow::settle();
        fits.check(&window.app(), QStringLiteral("rules"));
        frame->rulesDialog()->accept();
        ApplicationWindow::settle();

        frame->session()->pause();
        ApplicationWindow::settle();
        ASSERT_NE(frame->overlayCard(), nullptr);
        frame->overlayCard()->finishAnimations();
        ApplicationWindow::settle();
        fits.check(&window.app(), QStringLiteral("pause card"));
        frame->session()->resume();
        ApplicationWindow::settle();

        frame->openSharePoster(false);
        ApplicationWindow::settle();
        ASSERT_NE(frame->shareSheet(), nullptr);
        fits.check(&window.app(), QStringLiteral("share sheet"));
        frame->shareSheet()->closeSheet();
        ApplicationWindow::settle();

        frame->session()->updateScore(640);
        const StorageFuture<void> won = frame->session()->finish(640, GameSessionStatus::won);
        ASSERT_TRUE(testing::waitUntil([&] { return won.isReady(); }));
        ApplicationWindow::settle();
        ASSERT_NE(frame->overlayCard(), nullptr);
        frame->overlayCard()->finishAnimations();
        ApplicationWindow::settle();
        fits.check(&window.app(), QStringLiteral("result card"));
        window.closeGame();
    }

    FitCheck fits;
};

TEST_P(PhoneWidthFitTest, EveryTextAndControlFitsTheWindow) {
    const int first = GetParam() * kLanguagesPerGroup;
    const int end = std::min(first + kLanguagesPerGroup, kSupportedLocaleCount);
    for (int index = first; index < end; ++index) {
        SCOPED_TRACE(localeName(index).toStdString());
        checkLanguage(localeName(index));
    }
    EXPECT_TRUE(fits.empty()) << fits.report();
}

// Test names carry the group's languages, e.g. PhoneWidthFitTest/ar_cs_da.
INSTANTIATE_TEST_SUITE_P(Languages, PhoneWidthFitTest, ::testing::Range(0, kLanguageGroups),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return testing::languageGroupName(info.param, kLanguagesPerGroup);
                         });

}  // namespace
}  // namespace tolvaren
