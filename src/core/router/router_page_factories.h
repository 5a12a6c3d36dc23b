#pragma once

#include "core/registry/game_module.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace tolvaren {

class ProviderContainer;

// The screen of one tab: built once per run and kept while other tabs are shown.
using TabScreenFactory = std::function<QWidget*(ProviderContainer& container, QWidget* parent)>;

// The game frame for a registered module and the daily parameters. A frame
// that has an `exitRequested()` signal closes its page with it.
using GameFrameFactory = std::function<QWidget*(GameModulePtr module, std::optional<QString> dailyDate,
                                                std::optional<int> dailySeed, ProviderContainer& container,
                                                QWidget* parent)>;

// The pages the router shows: one screen per tab, in branch order (home,
// catalog, favourites, achievements, settings), and the game frame.
// Factories left empty show an empty page.
struct RouterPageFactories {
    std::array<TabScreenFactory, 5> tabScreens;
    GameFrameFactory gameFrame;
};

}  // namespace tolvaren
