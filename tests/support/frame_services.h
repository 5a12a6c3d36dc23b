#pragma once

// A service container for game frame tests: a database in a temporary
// folder, in-memory preferences and a silent sound service.

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/storage/memory_key_value_store.h"
#include "support/test_container_overrides.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace tolvaren {

class FrameServices {
public:
    FrameServices() : preferences(std::make_shared<MemoryKeyValueStore>()) {
        const QString folder = dir.path();
        container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            sharedPreferencesProvider.overrideWithValue(preferences),
            testing::temporaryDatabaseOverride(folder),
            testing::silentAudioOverride(),
        });
    }
    ~FrameServices() { container->dispose(); }

    FrameServices(const FrameServices&) = delete;
    FrameServices& operator=(const FrameServices&) = delete;

    QTemporaryDir dir;
    std::shared_ptr<MemoryKeyValueStore> preferences;
    std::unique_ptr<ProviderContainer> container;
};

}  // namespace tolvaren
