#pragma once

// The application's service entries. Every shared service is one entry here,
// created by the container on first use and kept for the container's life;
// see docs/container.md.

#include "core/cloud/cloud_sync_service.h"
#include "core/cloud/http_cloud_sync_service.h"
#include "core/providers/notifier_provider.h"
#include "core/providers/provider.h"
#include "core/providers/ref.h"
#include "core/providers/storage_watch_stream.h"
#include "core/providers/stream_provider.h"
#include "core/providers/unimplemented_error.h"
#include "core/storage/app_database.h"
#include "core/storage/database_rows.h"
#include "core/storage/game_storage.h"
#include "core/storage/key_value_store.h"
#include "core/storage/preferences_notifier.h"
#include "core/storage/preferences_store.h"

#include <QStandardPaths>
#include <QString>

#include <memory>
#include <set>
#include <string>
#include <vector>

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

// The folder that holds the database file: the application's data directory
// (QStandardPaths::AppDataLocation). Tests override it with a temporary folder.
inline const Provider<QString> databaseDirectoryProvider{
    "databaseDirectoryProvider", [](Ref&) {
        return std::make_shared<QString>(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }};

// The database; its worker opens the file with the first statement. Closed
// when the container is disposed.
inline const Provider<AppDatabase> appDatabaseProvider{
    "appDatabaseProvider", [](Ref& ref) {
        auto database = std::make_shared<AppDatabase>(*ref.watch(databaseDirectoryProvider));
        ref.onDispose([database] { database->close(); });
        return database;
    }};

// The storage gateway. It keeps the database object alive as long as anyone
// holds it (after disposal its operations fail as closed).
inline const Provider<GameStorage> gameStorageProvider{
    "gameStorageProvider", [](Ref& ref) {
        auto database = ref.watch(appDatabaseProvider);
        return std::shared_ptr<GameStorage>(new GameStorage(*database),
                                            [database](GameStorage* storage) { delete storage; });
    }};

// Every statistics row, most recently played first; anew after each write.
inline const StreamProvider<std::vector<GameStat>> allStatsProvider{
    "allStatsProvider", [](Ref& ref) {
        auto storage = ref.watch(gameStorageProvider);
        return storageWatchStream<std::vector<GameStat>>(
            std::function([storage] { return storage->watchAllStats(); }));
    }};

// The set of favourite game ids; anew after each write.
inline const StreamProvider<std::set<std::string>> favoriteIdsProvider{
    "favoriteIdsProvider", [](Ref& ref) {
        auto storage = ref.watch(gameStorageProvider);
        return storageWatchStream<std::set<std::string>, std::vector<std::string>>(
            [storage] { return storage->watchFavoriteIds(); },
            [](const std::vector<std::string>& ids) { return std::set<std::string>(ids.begin(), ids.end()); });
    }};

// Every achievement row; anew after each write.
inline const StreamProvider<std::vector<Achievement>> achievementsProvider{
    "achievementsProvider", [](Ref& ref) {
        auto storage = ref.watch(gameStorageProvider);
        return storageWatchStream<std::vector<Achievement>>(
            std::function([storage] { return storage->watchAchievements(); }));
    }};

// ---- Sound ----------------------------------------------------------------
// gameAudioProvider (plain; listens to preferencesProvider with
// fireImmediately, disposes the sound service on disposal).

// ---- Player services ------------------------------------------------------

// Cloud sync against the application's web address, over the storage; the
// sync code lives in the preferences.
inline const Provider<CloudSyncService> cloudSyncServiceProvider{
    "cloudSyncServiceProvider", [](Ref& ref) -> std::shared_ptr<CloudSyncService> {
        return std::make_shared<HttpCloudSyncService>(ref.watch(gameStorageProvider),
                                                      ref.watch(sharedPreferencesProvider));
    }};

// dailyChallengeServiceProvider (plain).

// ---- Remote catalog and registry ------------------------------------------
// remoteCatalogServiceProvider (plain, absent when its build fails),
// remoteCatalogProvider (notifier), gameRegistryProvider (plain; watches
// remoteCatalogProvider). appRouterProvider is declared by the router.

}  // namespace tolvaren
