// The service entries' definitions. They live here, once, rather than as
// inline variables in providers.h: every entry's factory instantiates the
// container's templates (std::function, shared_ptr, stream machinery), and
// as inline variables each of them was compiled again in every file that
// includes the header.

#include "core/providers/providers.h"

#include "core/remote/remote_family_factory.h"

namespace tolvaren {

// Every entry that watches this one (the preferences store, cloud sync, remote catalog service)
// fails its own build with this error unless the container was created with an override.
const Provider<KeyValueStore> sharedPreferencesProvider{
    "sharedPreferencesProvider", [](Ref&) -> std::shared_ptr<KeyValueStore> {
        throw UnimplementedError("sharedPreferencesProvider must be overridden");
    }};

const Provider<PreferencesStore> preferencesStoreProvider{
    "preferencesStoreProvider",
    [](Ref& ref) { return std::make_shared<PreferencesStore>(ref.watch(sharedPreferencesProvider)); }};

const NotifierProvider<PreferencesNotifier> preferencesProvider{"preferencesProvider"};

const Provider<QString> databaseDirectoryProvider{
    "databaseDirectoryProvider", [](Ref&) {
        return std::make_shared<QString>(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }};

const Provider<AppDatabase> appDatabaseProvider{
    "appDatabaseProvider", [](Ref& ref) {
        // The database is built from the watched folder, so overriding or changing the folder
        // rebuilds it.
        auto database = std::make_shared<AppDatabase>(*ref.watch(databaseDirectoryProvider));
        // Runs when this build is released, so on a rebuild the old database is closed before the
        // new one is used.
        ref.onDispose([database] { database->close(); });
        return database;
    }};

const Provider<GameStorage> gameStorageProvider{
    "gameStorageProvider", [](Ref& ref) {
        std::shared_ptr<AppDatabase> database = ref.watch(appDatabaseProvider);
        // The storage keeps the database alive for as long as it lives.
        return std::shared_ptr<GameStorage>(new GameStorage(*database),
                                            [database](GameStorage* storage) { delete storage; });
    }};

const StreamProvider<std::vector<GameStat>> allStatsProvider{
    "allStatsProvider", [](Ref& ref) {
        // Captured by each open call below, so every listener's watch keeps the storage alive
        // until it is cancelled.
        std::shared_ptr<GameStorage> storage = ref.watch(gameStorageProvider);
        return storageWatchStream<std::vector<GameStat>>(std::function([storage] { return storage->watchAllStats(); }));
    }};

const StreamProvider<QSet<QString>> favoriteIdsProvider{
    "favoriteIdsProvider", [](Ref& ref) {
        std::shared_ptr<GameStorage> storage = ref.watch(gameStorageProvider);
        // Rows arrive as std::string ids; duplicates collapse, so {"a", "b", "a"} becomes a set of
        // two.
        return storageWatchStream<QSet<QString>, std::vector<std::string>>(
            [storage] { return storage->watchFavoriteIds(); },
            [](const std::vector<std::string>& ids) {
                QSet<QString> set;
                for (const std::string& id : ids) set.insert(QString::fromStdString(id));
                return set;
            });
    }};

const StreamProvider<std::vector<Achievement>> achievementsProvider{
    "achievementsProvider", [](Ref& ref) {
        std::shared_ptr<GameStorage> storage = ref.watch(gameStorageProvider);
        return storageWatchStream<std::vector<Achievement>>(
            std::function([storage] { return storage->watchAchievements(); }));
    }};

const Provider<GameAudio> gameAudioProvider{
    "gameAudioProvider", [](Ref& ref) {
        auto audio = std::make_shared<GameAudio>();
        // listen rather than watch: a settings change updates this one instance instead of
        // rebuilding it, and fireImmediately applies the current settings before the first change.
        ref.listen(
            preferencesProvider,
            [audio](const AppPreferences& preferences) {
                audio->updateSettings(preferences.bgmEnabled, preferences.hapticsEnabled, preferences.sfxEnabled);
            },
            ListenOptions{.fireImmediately = true});
        ref.onDispose([audio] { audio->dispose(); });
        return audio;
    }};

const Provider<CloudSyncService> cloudSyncServiceProvider{
    "cloudSyncServiceProvider", [](Ref& ref) -> std::shared_ptr<CloudSyncService> {
        // Watches both entries, so the service is rebuilt when either changes; without the
        // preferences override this build fails.
        return std::make_shared<HttpCloudSyncService>(ref.watch(gameStorageProvider),
                                                      ref.watch(sharedPreferencesProvider));
    }};

const Provider<DailyChallengeService> dailyChallengeServiceProvider{
    "dailyChallengeServiceProvider", [](Ref&) {
        // A function-local static, created on the first build and shared by every container for
        // the rest of the process.
        static const auto instance = std::make_shared<DailyChallengeService>();
        return instance;
    }};

const Provider<RemoteCatalogService> remoteCatalogServiceProvider{
    "remoteCatalogServiceProvider", [](Ref& ref) -> std::shared_ptr<RemoteCatalogService> {
        try {
            // Any failure here, including the UnimplementedError from watch, becomes a null
            // service; callers must check for null. The dependency is already recorded, so the
            // entry is rebuilt once the preferences recover.
            auto cache = std::make_shared<PreferencesCatalogCache>(ref.watch(sharedPreferencesProvider));
            return std::make_shared<RemoteCatalogService>(cache);
        } catch (...) {
            return nullptr;
        }
    }};

const NotifierProvider<RemoteCatalogStateNotifier> remoteCatalogProvider{"remoteCatalogProvider"};

RemoteGameModuleFactory& remoteGameModuleFactory() {
    // Returned by reference, so assigning to it replaces the factory for every later registry
    // build.
    static RemoteGameModuleFactory factory = [](const RemoteGameSpec& spec) -> GameModulePtr {
        return RemoteFamilyFactory::buildModule(spec);
    };
    return factory;
}

const Provider<GameRegistry> gameRegistryProvider{
    "gameRegistryProvider", [](Ref& ref) {
        const RemoteCatalogSnapshot snapshot = ref.watch(remoteCatalogProvider);
        // The factory is read at build time: a replaced factory affects only registries built
        // after the next catalog change.
        return std::make_shared<GameRegistry>(buildGameRegistry(snapshot, remoteGameModuleFactory()));
    }};

}  // namespace tolvaren
