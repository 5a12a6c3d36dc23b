#include "app/app_pages.h"

#include "features/game/game_scaffold.h"

namespace tolvaren {

RouterPageFactories appPageFactories() {
    RouterPageFactories pages;
    // Home, catalog, favourites, achievements, settings: empty pages until
    // their screens join, e.g. for home:
    //   pages.tabScreens[0] = [](ProviderContainer& c, QWidget* p) { return new HomeScreen(c, p); };
    pages.gameFrame = [](GameModulePtr module, std::optional<QString> dailyDate, std::optional<int> dailySeed,
                         ProviderContainer& container, QWidget* parent) -> QWidget* {
        return new GameScaffold(std::move(module), std::move(dailyDate), dailySeed, container, parent);
    };
    return pages;
}

}  // namespace tolvaren
