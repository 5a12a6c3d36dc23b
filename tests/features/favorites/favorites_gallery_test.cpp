// Renders the favourites tab with favourites and empty, at a desktop and a
// phone size in both themes, into PNG files under <build>/gallery/favorites/
// for a person to look at.
#include "core/theme/app_theme.h"
#include "features/favorites/favorites_screen.h"
#include "support/gallery_catalog.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::galleryCatalog;
using testing::saveGalleryPng;
using testing::waitUntil;

// Subfolder under the gallery output directory that holds these PNG files.
const QString kFolder = QStringLiteral("favorites");

struct Shot {
    QSize size;
    bool dark;
    const char* name;
};

// Builds a fresh screen for each shot and applies the dark palette before showing it. It waits
// until the favourite set has loaded with the expected count, so no image captures the loading
// state.
void renderShots(FakeCatalogContainer& container, std::size_t expected, const std::vector<Shot>& shots) {
    for (const Shot& shot : shots) {
        FavoritesScreen screen(*container);
        if (shot.dark) {
            screen.setPalette(AppTheme::dark().palette());
        }
        screen.resize(shot.size);
        screen.show();
        ASSERT_TRUE(waitUntil([&] {
            return container->read(favoriteIdsProvider).hasData() && screen.favorites().size() == expected;
        }));
        EXPECT_TRUE(saveGalleryPng(&screen, kFolder, shot.name));
    }
}

TEST(FavoritesGalleryTest, RendersFavouritesAtDesktopAndPhoneSizesInBothThemes) {
    FakeCatalogContainer container(galleryCatalog());
    GameStorage& storage = container.storage();
    // Records a snake score so its card has a best score to show.
    storage.recordMatchResult({.gameId = "snake", .score = 1240, .durationMs = 9000, .result = "lost"}).wait();
    // Toggles on seven favourites, waiting for each write, so all seven are stored before any
    // screen is built.
    for (const char* id : {"snake", "game_2048", "chess", "fruit_merge", "solitaire", "memory_match", "word_ladder"}) {
        storage.toggleFavorite(id).wait();
    }
    renderShots(container, 7,
                {{{1280, 800}, false, "favorites_1280x800_light.png"},
                 {{1280, 800}, true, "favorites_1280x800_dark.png"},
                 {{390, 844}, false, "favorites_390x844_light.png"},
                 {{390, 844}, true, "favorites_390x844_dark.png"}});
}

TEST(FavoritesGalleryTest, RendersTheEmptyStateInBothThemes) {
    FakeCatalogContainer container(galleryCatalog());
    // Nothing is toggled, so each shot waits for a loaded but empty set and saves the empty state.
    renderShots(container, 0,
                {{{1280, 800}, false, "favorites_empty_1280x800_light.png"},
                 {{1280, 800}, true, "favorites_empty_1280x800_dark.png"},
                 {{390, 844}, false, "favorites_empty_390x844_light.png"},
                 {{390, 844}, true, "favorites_empty_390x844_dark.png"}});
}

}  // namespace
}  // namespace tolvaren
