/*
 * Tests the application's provider graph inside a ProviderContainer, with the database placed in a
 * temporary folder. It shows which entries need the shared preferences override and which still
 * work without it. Stream-backed entries such as all stats and favourite ids follow writes made
 * through GameStorage, the audio service keeps one instance across settings changes, and disposing
 * the container closes the database. A last test covers AppRouter's tab branches and page stack.
 */
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/storage/memory_key_value_store.h"
#include "support/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using tolvaren::testing::waitUntil;

class AppProvidersTest : public ::testing::Test {
protected:
    // Builds an override whose database opens in this fixture's folder and is closed by the
    // container's dispose hook. The path is copied so the lambda holds no reference to the
    // fixture.
    ProviderOverride databaseInTemporaryFolder() {
        const QString folder = dir_.path();
        return appDatabaseProvider.overrideWith([folder](Ref& ref) {
            auto database = std::make_shared<AppDatabase>(folder);
            ref.onDispose([database] { database->close(); });
            return database;
        });
    }

    QTemporaryDir dir_;
};

TEST_F(AppProvidersTest, WithoutThePreferencesTheCatalogIsEmptyAndSettingsFail) {
    ProviderContainer container({databaseInTemporaryFolder()});
    // Without the preferences override, the entries that need them yield empty values (a null
    // service, a default snapshot), except preferencesProvider, which throws.
    EXPECT_EQ(container.read(remoteCatalogServiceProvider), nullptr);
    EXPECT_EQ(container.read(remoteCatalogProvider), RemoteCatalogSnapshot());
    try {
        container.read(preferencesProvider);
        FAIL() << "reading the settings must fail without the preferences";
    } catch (const UnimplementedError& error) {
        EXPECT_STREQ(error.what(), "sharedPreferencesProvider must be overridden");
    }
    // The game registry does not need the preferences and is still built.
    EXPECT_NE(container.read(gameRegistryProvider), nullptr);
    container.dispose();
}

TEST_F(AppProvidersTest, StreamsFollowTheStorageAndDisposalClosesTheDatabase) {
    auto preferences = std::make_shared<MemoryKeyValueStore>();
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(preferences), databaseInTemporaryFolder()});
    EXPECT_NE(container.read(remoteCatalogServiceProvider), nullptr);

    // The stats come from a stream, so the first read is loading and the data arrives later.
    EXPECT_TRUE(container.read(allStatsProvider).isLoading());
    ASSERT_TRUE(waitUntil([&] { return container.read(allStatsProvider).hasData(); }));
    EXPECT_TRUE(container.read(allStatsProvider).requireData().empty());

    std::shared_ptr<GameStorage> storage = container.read(gameStorageProvider);
    // wait blocks until the write finishes, but the stream update still arrives asynchronously,
    // hence the second waitUntil.
    storage->recordMatchResult({.gameId = "game_2048", .score = 64, .durationMs = 1000, .result = "won"}).wait();
    ASSERT_TRUE(waitUntil([&] { return container.read(allStatsProvider).requireData().size() == 1; }));

    (void)container.read(favoriteIdsProvider);
    storage->toggleFavorite("sudoku").wait();
    ASSERT_TRUE(waitUntil([&] {
        const auto favorites = container.read(favoriteIdsProvider);
        return favorites.hasData() && favorites.requireData().contains(QStringLiteral("sudoku"));
    }));

    // The sound service is made once and keeps its instance across settings changes.
    std::shared_ptr<GameAudio> audio = container.read(gameAudioProvider);
    (void)container.read(preferencesProvider);
    // Switching sound effects off changes the preferences state, yet the audio pointer stays the
    // same, so that change does not rebuild the service.
    container.readNotifier(preferencesProvider)->setSfxEnabled(false);
    EXPECT_EQ(container.read(gameAudioProvider), audio);

    container.dispose();
    // After dispose the database is closed, so later writes through the kept storage throw
    // StorageError.
    EXPECT_THROW(storage->toggleFavorite("chess").wait(), StorageError);
}

TEST(AppRouterTest, TabsKeepTheirStacksAndPagesGoOverTheShell) {
    AppRouter router;
    EXPECT_EQ(router.location(), QStringLiteral("/home"));
    router.push(QStringLiteral("/g/sudoku"));
    EXPECT_EQ(router.location(), QStringLiteral("/g/sudoku"));
    // The first pop removes /g/sudoku; the second fails because only the tab's root page is left.
    EXPECT_TRUE(router.pop());
    EXPECT_FALSE(router.pop());
    // go switches to the catalog tab, which is branch 1.
    router.go(QStringLiteral("/catalog"));
    EXPECT_EQ(router.currentBranch(), 1);
    EXPECT_EQ(router.location(), QStringLiteral("/catalog"));

    // A starting location keeps its query string, including the daily date and seed.
    AppRouter started(QStringLiteral("/g/game_2048?dailyDate=2026-01-01&dailySeed=5"));
    EXPECT_EQ(started.location(), QStringLiteral("/g/game_2048?dailyDate=2026-01-01&dailySeed=5"));
}

}  // namespace
}  // namespace tolvaren
