// Renders the settings and achievements screens at a desktop and a phone size
// in both themes into PNG files under <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "features/achievements/achievements_screen.h"
#include "features/achievements/leaderboard_card.h"
#include "features/screen_test_fixture.h"
#include "features/settings/cloud_sync_card.h"
#include "features/settings/settings_screen.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using tolvaren::testing::ScreenContainer;
using tolvaren::testing::waitUntil;

// Shows the widget and runs pending events so it is laid out before painting. It then renders into
// an image twice its size with a device pixel ratio of 2, so a 390x844 screen gives a 780x1688
// PNG. The transparent fill keeps any area the widget leaves unpainted transparent in the file.
void saveShot(QWidget& widget, const QString& name) {
    widget.show();
    QCoreApplication::processEvents();
    QImage image(widget.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so it is destroyed, and painting finished, before the
        // image is saved.
        QPainter painter(&image);
        widget.render(&painter);
    }
    // Under gtest's rules, a failed save returns only from this helper; the calling test goes on
    // to its next shot.
    ASSERT_TRUE(image.save(testing::galleryPath(name + QStringLiteral(".png"))));
}

GameStat stat(const char* id, std::int64_t plays, std::int64_t wins, std::int64_t best) {
    return tolvaren::testing::statRow(id, plays, wins, best);
}

// Gives the fakes five stat rows and six achievement rows. Only the first three achievement rows
// carry a time; the rest hold std::nullopt there.
void feed(ScreenContainer& fakes) {
    std::vector<GameStat> stats = {stat("game_2048", 12, 4, 4096), stat("sudoku", 7, 5, 1350),
                                   stat("chess", 3, 1, 300), stat("retired_family_game", 2, 0, 120),
                                   stat("minesweeper_classic", 1, 0, 0)};
    fakes.stats->add(stats);
    std::vector<Achievement> rows;
    // One fixed time point for every timed row, so the pictures come out the same on each run.
    const StoredTime when{std::chrono::seconds(1'700'000'000)};
    rows.push_back({"first_game", std::nullopt, 1, 1, when});
    rows.push_back({"first_win", std::nullopt, 1, 1, when});
    rows.push_back({"ten_games", std::nullopt, 10, 10, when});
    rows.push_back({"score_2048", std::string("game_2048"), 2048, 2048, std::nullopt});
    rows.push_back({"fifty_games", std::nullopt, 25, 50, std::nullopt});
    rows.push_back({"game_explorer", std::nullopt, 5, 10, std::nullopt});
    fakes.achievements->add(rows);
}

// A desktop size and a phone size; only the phone width, 390, is below the 500 checked for the
// sync dialog shot.
const QSize kSizes[] = {QSize(1280, 800), QSize(390, 844)};

TEST(ScreensGallery, SettingsAndAchievementsInBothThemes) {
    tolvaren::testing::EnglishAfterwards english;
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        // The theme is applied before any screen of this pass is built.
        theme.applyTo(*qApp);
        const QString themeName = theme.isDark() ? QStringLiteral("dark") : QStringLiteral("light");
        for (const QSize size : kSizes) {
            // For example, 1280x800 in the light theme gives "_1280x800_light".
            const QString suffix = QStringLiteral("_%1x%2_").arg(size.width()).arg(size.height()) + themeName;
            {
                // Each block has its own fakes and screen, both destroyed at its closing brace, so
                // rows fed to one screen never reach the next.
                ScreenContainer fakes;
                SettingsScreen screen(fakes.container);
                screen.resize(size);
                screen.syncCard()->syncNow();
                // Completes, with success at a fixed date and time, the request that syncNow just
                // started, so the card is shot in its finished state.
                fakes.sync->complete(CloudSyncResult<QDateTime>::success(QDateTime(QDate(2026, 12, 16), QTime(7, 4))));
                saveShot(screen, QStringLiteral("screens_settings") + suffix);
                if (size.width() < 500) {
                    QDialog* dialog = screen.syncCard()->editSyncCode();
                    // The dialog's file name has no size in it, giving one dialog picture per
                    // theme.
                    saveShot(*dialog, QStringLiteral("screens_sync_dialog_") + themeName);
                    dialog->reject();
                }
            }
            {
                ScreenContainer fakes;
                AchievementsScreen screen(fakes.container);
                screen.resize(size);
                feed(fakes);
                // The shot waits until there are five cards, one per fed stat row. A timeout fails
                // and ends the test.
                ASSERT_TRUE(waitUntil([&] { return screen.leaderboardCards().size() == 5; }));
                saveShot(screen, QStringLiteral("screens_achievements") + suffix);
                screen.setCurrentTab(AchievementsScreen::leaderboardTab);
                saveShot(screen, QStringLiteral("screens_leaderboard") + suffix);
            }
            {
                ScreenContainer fakes;
                AchievementsScreen screen(fakes.container);
                screen.resize(size);
                screen.setCurrentTab(AchievementsScreen::leaderboardTab);
                // Nothing is fed here, so this shows the leaderboard tab with no rows.
                saveShot(screen, QStringLiteral("screens_leaderboard_empty") + suffix);
            }
        }
    }
    // Right to left, as the root window lays out Arabic.
    AppTheme::light().applyTo(*qApp);
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("ar"), QString()});
    // The direction is set by hand here, while the next test takes it from the localizations.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    {
        ScreenContainer fakes;
        SettingsScreen settings(fakes.container);
        settings.resize(390, 844);
        saveShot(settings, QStringLiteral("screens_settings_390x844_rtl"));
        // Both screens share one set of fakes, fed once after both exist.
        AchievementsScreen achievements(fakes.container);
        achievements.resize(390, 844);
        feed(fakes);
        ASSERT_TRUE(waitUntil([&] { return achievements.leaderboardCards().size() == 5; }));
        saveShot(achievements, QStringLiteral("screens_achievements_390x844_rtl"));
        achievements.setCurrentTab(AchievementsScreen::leaderboardTab);
        saveShot(achievements, QStringLiteral("screens_leaderboard_390x844_rtl"));
    }
    // Left to right is put back so later tests are not laid out mirrored.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// The settings screen in Arabic, laid out right to left as the root window
// does for it, in both themes at both sizes.
TEST(ScreensGallery, SettingsInArabicInBothThemes) {
    tolvaren::testing::EnglishAfterwards english;
    CurrentLocalizations& localizations = CurrentLocalizations::instance();
    localizations.setLocale(AppLocale{QStringLiteral("ar"), QString()});
    QApplication::setLayoutDirection(localizations.layoutDirection());
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.applyTo(*qApp);
        const QString themeName = theme.isDark() ? QStringLiteral("dark") : QStringLiteral("light");
        for (const QSize size : kSizes) {
            ScreenContainer fakes;
            SettingsScreen screen(fakes.container);
            screen.resize(size);
            // For example, "screens_settings_390x844_ar_dark".
            saveShot(screen, QStringLiteral("screens_settings_%1x%2_ar_").arg(size.width()).arg(size.height()) +
                                 themeName);
        }
    }
    // Theme and direction go back to light and left to right for the tests that follow.
    AppTheme::light().applyTo(*qApp);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace tolvaren
