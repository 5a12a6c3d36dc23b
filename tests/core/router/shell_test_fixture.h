/*
 * Builds a ProviderContainer for router and shell tests. In it the game registry holds fake
 * modules for the ids in a test notifier, preferences are in memory, and the database lives in a
 * temporary folder. The remote catalog service is null unless the caller overrides it. Changing
 * the notifier's ids rebuilds the registry because the registry override watches it, and pages
 * supplies five tab screens named by index plus the given frame factory.
 */
#pragma once

#include "core/providers/notifier.h"
#include "core/providers/notifier_provider.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/registry/fake_game_module_fixture.h"
#include "core/router/router_page_factories.h"
#include "core/storage/memory_key_value_store.h"
#include "support/test_container_overrides.h"

#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <optional>

namespace tolvaren::testing {

// The ids registered in a test container; changing them rebuilds the registry.
class TestGameIds : public Notifier<QStringList> {
public:
    // These two ids form the starting registry until set replaces them.
    QStringList build(Ref&) override { return {QStringLiteral("sudoku"), QStringLiteral("game_2048")}; }
    void set(const QStringList& ids) { setState(ids); }
};

inline const NotifierProvider<TestGameIds> testGameIdsProvider{"testGameIdsProvider"};

// Tab screens that name their tab, the given frame, and a container whose
// registry holds fake games, with preferences in memory, the database in a
// temporary folder and no remote catalog service (no network).
class ShellTestEnvironment {
public:
    ShellTestEnvironment() : ShellTestEnvironment(std::vector<ProviderOverride>{}) {}

    // dir and preferences are members initialised before this body runs, so the overrides can
    // refer to them.
    explicit ShellTestEnvironment(std::vector<ProviderOverride> extra) {
        std::vector<ProviderOverride> overrides{
            sharedPreferencesProvider.overrideWithValue(preferences),
            temporaryDatabaseOverride(dir.path()),
            gameRegistryProvider.overrideWith([](Ref& ref) {
                std::vector<GameModulePtr> modules;
                // Watching the ids provider makes every set on it rebuild the registry; each id
                // becomes one fake module, so a repeated id is passed on twice.
                for (const QString& id : ref.watch(testGameIdsProvider)) {
                    modules.push_back(fakeModule(id));
                }
                return std::make_shared<GameRegistry>(modules);
            })};
        bool hasCatalogService = false;
        // Caller overrides come after the defaults, and the catalog service is recognised by
        // provider identity.
        for (ProviderOverride& entry : extra) {
            hasCatalogService = hasCatalogService || &entry.target() == &remoteCatalogServiceProvider;
            overrides.push_back(std::move(entry));
        }
        // Only when no extra entry targets the catalog service is it overridden with null.
        if (!hasCatalogService) {
            overrides.push_back(remoteCatalogServiceProvider.overrideWithValue(nullptr));
        }
        container = std::make_unique<ProviderContainer>(std::move(overrides));
    }

    // The container is disposed in the body, before any member is destroyed, while the temporary
    // folder still exists.
    ~ShellTestEnvironment() { container->dispose(); }

    static RouterPageFactories pages(GameFrameFactory frame = {}) {
        RouterPageFactories factories;
        // One screen per tab index, each named with its index so tests can tell which tab's page
        // is shown.
        for (int i = 0; i < 5; ++i) {
            factories.tabScreens[static_cast<std::size_t>(i)] = [i](ProviderContainer&, QWidget* parent) {
                auto* screen = new QWidget(parent);
                screen->setObjectName(QStringLiteral("tabScreen%1").arg(i));
                return screen;
            };
        }
        // The frame factory is empty when none is given.
        factories.gameFrame = std::move(frame);
        return factories;
    }

    QTemporaryDir dir;
    std::shared_ptr<MemoryKeyValueStore> preferences = std::make_shared<MemoryKeyValueStore>();
    std::unique_ptr<ProviderContainer> container;
};

}  // namespace tolvaren::testing
