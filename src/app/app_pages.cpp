#include "app/app_pages.h"

#include "app/game_frame_placeholder.h"

namespace tolvaren {

RouterPageFactories appPageFactories() {
    RouterPageFactories pages;
    // Home, catalog, favourites, achievements, settings: empty pages until
    // their screens join, e.g. for home:
    //   pages.tabScreens[0] = [](ProviderContainer& c, QWidget* p) { return new HomeScreen(c, p); };
    pages.gameFrame = [](GameModulePtr module, std::optional<QString>, std::optional<int>, ProviderContainer&,
                         QWidget* parent) -> QWidget* { return new GameFramePlaceholder(module, parent); };
    return pages;
}

}  // namespace tolvaren
