#pragma once

// The application's service entries. Every shared service is one entry here,
// created by the container on first use and kept for the container's life;
// see docs/container.md.

#include "core/providers/notifier_provider.h"
#include "core/providers/provider.h"
#include "core/providers/ref.h"
#include "core/providers/unimplemented_error.h"
#include "core/storage/key_value_store.h"
#include "core/storage/preferences_notifier.h"
#include "core/storage/preferences_store.h"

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
// appDatabaseProvider (plain; closes the database on disposal),
// gameStorageProvider (plain; watches appDatabaseProvider),
// allStatsProvider, favoriteIdsProvider, achievementsProvider (stream
// entries over the storage's watch streams).

// ---- Sound ----------------------------------------------------------------
// gameAudioProvider (plain; listens to preferencesProvider with
// fireImmediately, disposes the sound service on disposal).

// ---- Player services ------------------------------------------------------
// cloudSyncServiceProvider (plain; watches gameStorageProvider),
// dailyChallengeServiceProvider (plain).

// ---- Remote catalog and registry ------------------------------------------
// remoteCatalogServiceProvider (plain, absent when its build fails),
// remoteCatalogProvider (notifier), gameRegistryProvider (plain; watches
// remoteCatalogProvider). appRouterProvider is declared by the router.

}  // namespace tolvaren
