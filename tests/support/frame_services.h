#pragma once

// A service container for game frame tests: a database in a temporary
// folder, in-memory preferences and a silent sound service.

#include "core/audio/game_audio.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/storage/app_database.h"
#include "core/storage/memory_key_value_store.h"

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
            appDatabaseProvider.overrideWith([folder](Ref& ref) {
                auto database = std::make_shared<AppDatabase>(folder);
                ref.onDispose([database] { database->close(); });
                return database;
            }),
            gameAudioProvider.overrideWith([](Ref& ref) {
                auto audio = std::make_shared<GameAudio>(GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{});
                ref.onDispose([audio] { audio->dispose(); });
                return audio;
            }),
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
