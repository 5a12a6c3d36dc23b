#pragma once

// The application's service entries. Every shared service is one entry here,
// created by the container on first use and kept for the container's life;
// see docs/container.md.

#include "core/cloud/cloud_sync_service.h"
#include "core/cloud/http_cloud_sync_service.h"
#include "core/providers/notifier_provider.h"
#include "core/providers/provider.h"
#include "core/providers/ref.h"
#include "core/providers/unimplemented_error.h"
#include "core/storage/key_value_store.h"
#include "core/storage/preferences_notifier.h"
#include "core/storage/preferences_store.h"
#include "core/audio/game_audio.h"
#include "core/daily/daily_challenge_service.h"
#include "core/providers/storage_streams.h"
#include "core/providers/stream_provider.h"
#include "core/registry/game_registry.h"
#include "core/registry/game_registry_composition.h"
#include "core/remote/preferences_catalog_cache.h"
#include "core/remote/remote_catalog_service.h"
#include "core/remote/remote_catalog_state_notifier.h"
#include "core/router/app_router.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"

#include <QSet>
#include <QString>
#include <string>
#include <vector>

#include <memory>

namespace tolvaren {

// ---- Preferences ----------------------------------------------------------

// The platform preferences instance. The entry point overrides it with the
// loaded store (`sharedPreferencesProvider.overrideWithValue(...)`); without
// the override every read fails.
inline const Provider<KeyValueStore> sharedPreferencesProvider{
    "sharedPreferencesProvider", [](Ref&) -> std::shared_ptr<KeyValueStore> {
        throw UnimplementedError("sharedPreferencesProvider must be overridden");
    }};

// Typed access to the five settings keys.
inline const Provider<PreferencesStore> preferencesStoreProvider{
    "preferencesStoreProvider",
    [](Ref& ref) { return std::make_shared<PreferencesStore>(ref.watch(sharedPreferencesProvider)); }};

// The observable settings (`AppPreferences`); `readNotifier` gives the
// `PreferencesNotifier` with the five setters.
inline const NotifierProvider<PreferencesNotifier> preferencesProvider{"preferencesProvider"};

// ---- Database and storage -------------------------------------------------

// The database in the application's data folder; closed with the container.
// Tests override it with a database in a temporary folder.
inline const Provider<AppDatabase> appDatabaseProvider{
    "appDatabaseProvider", [](Ref& ref) {
        auto database = std::make_shared<AppDatabase>();
        ref.onDispose([database] { database->close(); });
        return database;
    }};

// The one gateway to the database.
inline const Provider<GameStorage> gameStorageProvider{
    "gameStorageProvider", [](Ref& ref) {
        std::shared_ptr<AppDatabase> database = ref.watch(appDatabaseProvider);
        // The storage keeps the database alive for as long as it lives.
        return std::shared_ptr<GameStorage>(new GameStorage(*database),
                                            [database](GameStorage* storage) { delete storage; });
    }};

inline const StreamProvider<std::vector<GameStat>> allStatsProvider{
    "allStatsProvider", [](Ref& ref) {
        std::shared_ptr<GameStorage> storage = ref.watch(gameStorageProvider);
        return storageWatchStream<std::vector<GameStat>, std::vector<GameStat>>(
            [storage] { return storage->watchAllStats(); }, [](const std::vector<GameStat>& rows) { return rows; });
    }};

// The ids of the favourite games.
inline const StreamProvider<QSet<QString>> favoriteIdsProvider{
    "favoriteIdsProvider", [](Ref& ref) {
        std::shared_ptr<GameStorage> storage = ref.watch(gameStorageProvider);
        return storageWatchStream<std::vector<std::string>, QSet<QString>>(
            [storage] { return storage->watchFavoriteIds(); },
            [](const std::vector<std::string>& ids) {
                QSet<QString> set;
                for (const std::string& id : ids) set.insert(QString::fromStdString(id));
                return set;
            });
    }};

inline const StreamProvider<std::vector<Achievement>> achievementsProvider{
    "achievementsProvider", [](Ref& ref) {
        std::shared_ptr<GameStorage> storage = ref.watch(gameStorageProvider);
        return storageWatchStream<std::vector<Achievement>, std::vector<Achievement>>(
            [storage] { return storage->watchAchievements(); },
            [](const std::vector<Achievement>& rows) { return rows; });
    }};

// ---- Sound ----------------------------------------------------------------

// Built once; follows the sound settings through a listener instead of
// being rebuilt, and is disposed with the container.
inline const Provider<GameAudio> gameAudioProvider{
    "gameAudioProvider", [](Ref& ref) {
        auto audio = std::make_shared<GameAudio>();
        ref.listen(
            preferencesProvider,
            [audio](const AppPreferences& preferences) {
                audio->updateSettings(preferences.bgmEnabled, preferences.hapticsEnabled, preferences.sfxEnabled);
            },
            ListenOptions{.fireImmediately = true});
        ref.onDispose([audio] { audio->dispose(); });
        return audio;
    }};

// ---- Player services ------------------------------------------------------

// Cloud sync against the application's web address, over the storage; the
// sync code lives in the preferences.
inline const Provider<CloudSyncService> cloudSyncServiceProvider{
    "cloudSyncServiceProvider", [](Ref& ref) -> std::shared_ptr<CloudSyncService> {
        return std::make_shared<HttpCloudSyncService>(ref.watch(gameStorageProvider),
                                                      ref.watch(sharedPreferencesProvider));
    }};

inline const Provider<DailyChallengeService> dailyChallengeServiceProvider{
    "dailyChallengeServiceProvider", [](Ref&) { return std::make_shared<DailyChallengeService>(); }};

// ---- Remote catalog and registry ------------------------------------------

// Absent when anything in its build fails (such as missing preferences).
inline const Provider<RemoteCatalogService> remoteCatalogServiceProvider{
    "remoteCatalogServiceProvider", [](Ref& ref) -> std::shared_ptr<RemoteCatalogService> {
        try {
            auto cache = std::make_shared<PreferencesCatalogCache>(ref.watch(sharedPreferencesProvider));
            return std::make_shared<RemoteCatalogService>(cache);
        } catch (...) {
            return nullptr;
        }
    }};

// The current remote catalog snapshot (the cached one from the start).
inline const NotifierProvider<RemoteCatalogStateNotifier> remoteCatalogProvider{"remoteCatalogProvider"};

// Turns a remote game into a module; empty until remote families exist.
inline RemoteGameModuleFactory& remoteGameModuleFactory() {
    static RemoteGameModuleFactory factory;
    return factory;
}

// The composition root, rebuilt whenever the remote catalog changes.
inline const Provider<GameRegistry> gameRegistryProvider{
    "gameRegistryProvider", [](Ref& ref) {
        const RemoteCatalogSnapshot snapshot = ref.watch(remoteCatalogProvider);
        return std::make_shared<GameRegistry>(buildGameRegistry(snapshot, remoteGameModuleFactory()));
    }};

// ---- Router ---------------------------------------------------------------

// The platform's initial route, set by the entry point before the router is
// first read ("--route <path>").
inline QString& initialRouteLocation() {
    static QString location;
    return location;
}

inline const Provider<AppRouter> appRouterProvider{
    "appRouterProvider", [](Ref&) { return std::make_shared<AppRouter>(initialRouteLocation()); }};

}  // namespace tolvaren
