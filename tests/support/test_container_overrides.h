#pragma once

#include "core/providers/provider_override.h"
#include "core/providers/providers.h"

#include <QString>

#include <memory>

namespace tolvaren::testing {

// The database in `folder` (a temporary one), closed with the container.
inline ProviderOverride temporaryDatabaseOverride(const QString& folder) {
    return appDatabaseProvider.overrideWith([folder](Ref& ref) {
        auto database = std::make_shared<AppDatabase>(folder);
        ref.onDispose([database] { database->close(); });
        return database;
    });
}

// A sound service without players: it keeps its settings and plays nothing.
inline ProviderOverride silentAudioOverride() {
    return gameAudioProvider.overrideWith([](Ref& ref) {
        auto audio = std::make_shared<GameAudio>(GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{});
        ref.onDispose([audio] { audio->dispose(); });
        return audio;
    });
}

}  // namespace tolvaren::testing
