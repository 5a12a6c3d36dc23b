/*
 * Fills the router's page table: one creator for each of the five tab indices and one for a game's
 * frame. Each creator builds its screen with the shared provider container and hands it the
 * parent, so the widget belongs to that parent.
 */
#include "app/app_pages.h"

#include "features/achievements/achievements_screen.h"
#include "features/catalog/catalog_screen.h"
#include "features/favorites/favorites_screen.h"
#include "features/game/game_scaffold.h"
#include "features/home/home_screen.h"
#include "features/settings/settings_screen.h"

namespace tolvaren {

RouterPageFactories appPageFactories() {
    RouterPageFactories pages;
    // Home, catalog, favourites, achievements, settings, by branch index.
    pages.tabScreens[0] = [](ProviderContainer& container, QWidget* parent) -> QWidget* {
        return new HomeScreen(container, parent);
    };
    pages.tabScreens[1] = [](ProviderContainer& container, QWidget* parent) -> QWidget* {
        return new CatalogScreen(container, parent);
    };
    pages.tabScreens[2] = [](ProviderContainer& container, QWidget* parent) -> QWidget* {
        return new FavoritesScreen(container, parent);
    };
    pages.tabScreens[3] = [](ProviderContainer& container, QWidget* parent) -> QWidget* {
        return new AchievementsScreen(container, parent);
    };
    pages.tabScreens[4] = [](ProviderContainer& container, QWidget* parent) -> QWidget* {
        return new SettingsScreen(container, parent);
    };
    // The module and the daily date are moved into the scaffold; the optional seed is passed as it
    // is.
    pages.gameFrame = [](GameModulePtr module, std::optional<QString> dailyDate, std::optional<int> dailySeed,
                         ProviderContainer& container, QWidget* parent) -> QWidget* {
        return new GameScaffold(std::move(module), std::move(dailyDate), dailySeed, container, parent);
    };
    return pages;
}

}  // namespace tolvaren
