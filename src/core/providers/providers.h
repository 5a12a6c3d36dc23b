#pragma once

// The application's service entries. Every shared service is one entry here,
// created by the container on first use and kept for the container's life;
// see docs/container.md. The entries are defined in providers.cpp.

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
#include "core/audio/game_audio.h"
#include "core/daily/daily_challenge_service.h"
#include "core/providers/storage_watch_stream.h"
#include "core/cloud/http_cloud_sync_service.h"
#include "core/providers/stream_provider.h"
#include "core/registry/game_registry.h"
#include "core/registry/game_registry_composition.h"
#include "core/remote/preferences_catalog_cache.h"
#include "core/remote/remote_catalog_service.h"
#include "core/remote/remote_catalog_state_notifier.h"
#include "core/router/app_router_provider.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"

#include <QSet>
#include <QString>
#include <string>
#include <vector>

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
extern const Provider<KeyValueStore> sharedPreferencesProvider;

// Typed access to the five settings keys.
extern const Provider<PreferencesStore> preferencesStoreProvider;

// The observable settings (`AppPreferences`); `readNotifier` gives the
// `PreferencesNotifier` with the five setters.
extern const NotifierProvider<PreferencesNotifier> preferencesProvider;

// ---- Database and storage -------------------------------------------------

// The folder that holds the database file: the application's data directory
// (QStandardPaths::AppDataLocation). Tests override it with a temporary folder.
extern const Provider<QString> databaseDirectoryProvider;

// The database; its worker opens the file with the first statement. Closed
// when the container is disposed.
extern const Provider<AppDatabase> appDatabaseProvider;

// The one gateway to the database.
extern const Provider<GameStorage> gameStorageProvider;

extern const StreamProvider<std::vector<GameStat>> allStatsProvider;

// The ids of the favourite games.
extern const StreamProvider<QSet<QString>> favoriteIdsProvider;

extern const StreamProvider<std::vector<Achievement>> achievementsProvider;

// ---- Sound ----------------------------------------------------------------

// Built once; follows the sound settings through a listener instead of
// being rebuilt, and is disposed with the container.
extern const Provider<GameAudio> gameAudioProvider;

// ---- Player services ------------------------------------------------------

// Cloud sync against the application's web address, over the storage; the
// sync code lives in the preferences.
extern const Provider<CloudSyncService> cloudSyncServiceProvider;

// The service holds no state: every container hands out the one instance.
extern const Provider<DailyChallengeService> dailyChallengeServiceProvider;

// ---- Remote catalog and registry ------------------------------------------

// Absent when anything in its build fails (such as missing preferences).
extern const Provider<RemoteCatalogService> remoteCatalogServiceProvider;

// The current remote catalog snapshot (the cached one from the start).
extern const NotifierProvider<RemoteCatalogStateNotifier> remoteCatalogProvider;

// Turns a remote game into a module: RemoteFamilyFactory::buildModule. A
// test may put its own in place; it restores the previous one afterwards.
RemoteGameModuleFactory& remoteGameModuleFactory();

// The composition root, rebuilt whenever the remote catalog changes.
extern const Provider<GameRegistry> gameRegistryProvider;

// ---- Router ----------------------------------------------------------------
// appRouterProvider and initialRouteLocation(): core/router/app_router_provider.h.

}  // namespace tolvaren
