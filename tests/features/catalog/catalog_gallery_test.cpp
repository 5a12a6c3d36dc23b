// Renders the catalog at a desktop and a phone size in both themes, and with
// a category, a search and no result, into PNG files under
// <build>/gallery/catalog/ for a person to look at.
#include "core/theme/app_theme.h"
#include "features/catalog/catalog_screen.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/game_card_scroll_grid.h"
#include "support/gallery_catalog.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::galleryCatalog;
using testing::saveGalleryPng;
using testing::waitUntil;

// The subfolder name passed to saveGalleryPng for every image in this file.
const QString kFolder = QStringLiteral("catalog");

TEST(CatalogGalleryTest, RendersTheCatalogAtDesktopAndPhoneSizesInBothThemes) {
    FakeCatalogContainer container(galleryCatalog());
    GameStorage& storage = container.storage();
    // Each .wait() lets the write finish before any screen is built, so the first stream delivery
    // already includes it.
    storage.recordMatchResult({.gameId = "game_2048", .score = 2048, .durationMs = 9000, .result = "won"}).wait();
    storage.recordMatchResult({.gameId = "chess", .score = 1, .durationMs = 9000, .result = "won"}).wait();
    storage.toggleFavorite("sudoku").wait();
    struct Shot {
        QSize size;
        bool dark;
        std::optional<GameCategory> category;
        const char* query;
        const char* name;
    };
    const Shot shots[] = {
        {{1280, 800}, false, std::nullopt, "", "catalog_1280x800_light.png"},
        {{1280, 800}, true, std::nullopt, "", "catalog_1280x800_dark.png"},
        {{390, 844}, false, std::nullopt, "", "catalog_390x844_light.png"},
        {{390, 844}, true, std::nullopt, "", "catalog_390x844_dark.png"},
        {{1280, 800}, false, GameCategory::puzzle, "s", "catalog_1280x800_puzzle_search_light.png"},
        {{390, 844}, true, GameCategory::board, "", "catalog_390x844_board_dark.png"},
        {{390, 844}, false, std::nullopt, "no such game", "catalog_390x844_no_result_light.png"},
    };
    for (const Shot& shot : shots) {
        // A new screen per shot keeps no category, search text or scroll position from the
        // previous one.
        CatalogScreen screen(*container);
        if (shot.dark) {
            // The dark palette is set on the screen only, and light shots keep the application's
            // palette.
            screen.setPalette(AppTheme::dark().palette());
        }
        screen.resize(shot.size);
        screen.show();
        screen.selectCategory(shot.category);
        screen.searchEdit()->setText(QString::fromUtf8(shot.query));
        // Only unfiltered shots wait for game_2048's best score of 2048 to appear first in the
        // grid, which shows the seeded storage has reached the screen. Filtered shots may not list
        // game_2048 first.
        if (QString::fromUtf8(shot.query).isEmpty() && !shot.category) {
            ASSERT_TRUE(waitUntil([&] {
                const auto& entries = screen.grid()->entries();
                return !entries.empty() && entries.front().bestScore == std::optional<std::int64_t>(2048);
            }));
        }
        // Let the pill animations settle.
        waitUntil([] { return false; }, std::chrono::milliseconds(150));
        // A failed write is reported but does not stop the remaining shots.
        EXPECT_TRUE(saveGalleryPng(&screen, kFolder, shot.name));
    }
}

// Arabic, laid out right to left as the root window does for it.
TEST(CatalogGalleryTest, RendersTheCatalogInArabicInBothThemes) {
    CurrentLocalizations& localizations = CurrentLocalizations::instance();
    localizations.setLocale(AppLocale{QStringLiteral("ar"), QString()});
    // The layout direction is taken from the localizations rather than set directly, so it follows
    // the Arabic locale.
    QApplication::setLayoutDirection(localizations.layoutDirection());
    FakeCatalogContainer container(galleryCatalog());
    container.storage().recordMatchResult({.gameId = "game_2048", .score = 2048, .durationMs = 9000, .result = "won"}).wait();
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        for (const bool dark : {false, true}) {
            CatalogScreen screen(*container);
            if (dark) {
                screen.setPalette(AppTheme::dark().palette());
            }
            screen.resize(size);
            screen.show();
            ASSERT_TRUE(waitUntil([&] {
                const auto& entries = screen.grid()->entries();
                return !entries.empty() && entries.front().bestScore == std::optional<std::int64_t>(2048);
            }));
            waitUntil([] { return false; }, std::chrono::milliseconds(150));
            // For example, the phone size in dark gives catalog_390x844_ar_dark.png.
            EXPECT_TRUE(saveGalleryPng(&screen, kFolder,
                                       QStringLiteral("catalog_%1x%2_ar_%3.png")
                                           .arg(size.width())
                                           .arg(size.height())
                                           .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))));
        }
    }
    // English and its layout direction are set back for later tests in the same process.
    localizations.setLocale(AppLocale{QStringLiteral("en"), QString()});
    QApplication::setLayoutDirection(localizations.layoutDirection());
}

}  // namespace
}  // namespace tolvaren
