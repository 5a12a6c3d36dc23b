#pragma once

#include "core/router/router_page_factories.h"

namespace tolvaren {

// The application's pages: the screen of each tab and the game frame. Tabs
// whose screen is not part of the build yet show an empty page.
RouterPageFactories appPageFactories();

}  // namespace tolvaren
