/*
 * Supplies a game frame widget that only keeps the module and daily parameters it was built with,
 * plus a factory that returns it. Router tests can then check what a game location passed in and
 * emit exitRequested themselves.
 */
#pragma once

#include "core/registry/game_module.h"
#include "core/router/router_page_factories.h"

#include <QWidget>

#include <optional>

namespace tolvaren::testing {

// Stands in for the game frame and records what it was built with.
class FakeGameFrame : public QWidget {
    Q_OBJECT

public:
    FakeGameFrame(GameModulePtr module, std::optional<QString> dailyDate, std::optional<int> dailySeed,
                  QWidget* parent)
        : QWidget(parent), module(std::move(module)), dailyDate(std::move(dailyDate)), dailySeed(dailySeed) {}

    GameModulePtr module;
    std::optional<QString> dailyDate;
    std::optional<int> dailySeed;

signals:
    void exitRequested();
};

inline GameFrameFactory fakeGameFrameFactory() {
    // The container argument is ignored; the frame is parented to the widget the router passes.
    return [](GameModulePtr module, std::optional<QString> dailyDate, std::optional<int> dailySeed,
              ProviderContainer&, QWidget* parent) -> QWidget* {
        return new FakeGameFrame(std::move(module), std::move(dailyDate), dailySeed, parent);
    };
}

}  // namespace tolvaren::testing
