/*
 * Tests the storage providers against a real database in a temporary folder, with preferences held
 * in memory. Stream entries for favourites, stats and achievements follow writes made through
 * GameStorage. Cloud sync takes its base address from the build's web address and stores its sync
 * code in the preferences. Disposing the container closes the database, so later writes fail with
 * a closed StorageError.
 */
#include "app/build_config.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/storage/memory_key_value_store.h"
#include "core/storage/storage_error.h"
#include "support/test_support.h"

#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace tolvaren {
namespace {

using ::tolvaren::testing::waitUntil;

// A container whose database lives in a temporary folder (the data directory
// entry is overridden) and whose preferences are in memory.
class StorageProvidersTest : public ::testing::Test {
protected:
    QTemporaryDir folder_;
    std::shared_ptr<MemoryKeyValueStore> preferences_ = std::make_shared<MemoryKeyValueStore>();
    // Declared after folder_ and preferences_, so both exist when the container is built from them
    // and the container is destroyed before them.
    ProviderContainer container_{{
        databaseDirectoryProvider.overrideWithValue(std::make_shared<QString>(folder_.path())),
        sharedPreferencesProvider.overrideWithValue(preferences_),
    }};
};

TEST_F(StorageProvidersTest, StreamEntriesFollowTheStorageWrites) {
    QObject view;
    int favouriteChanges = 0;
    // The first watch finds the stream loading; favouriteChanges counts the refreshes that follow.
    EXPECT_TRUE(container_.watch(&view, favoriteIdsProvider, [&] { ++favouriteChanges; }).isLoading());
    ASSERT_TRUE(waitUntil([&] { return container_.read(favoriteIdsProvider).hasData(); }));
    EXPECT_TRUE(container_.read(favoriteIdsProvider).requireData().empty());

    auto storage = container_.read(gameStorageProvider);
    ASSERT_TRUE(storage->toggleFavorite("sudoku").wait());
    ASSERT_TRUE(storage->toggleFavorite("chess").wait());
    ASSERT_TRUE(waitUntil([&] { return container_.read(favoriteIdsProvider).requireData().size() == 2; }));
    EXPECT_EQ(container_.read(favoriteIdsProvider).requireData(), (QSet<QString>{QStringLiteral("chess"), QStringLiteral("sudoku")}));
    // Checked with GE because the number of refreshes depends on how many stream events arrive
    // before the waits end.
    EXPECT_GE(favouriteChanges, 2);

    // These reads subscribe both entries before the match result is written.
    container_.read(allStatsProvider);
    container_.read(achievementsProvider);
    storage->recordMatchResult({.gameId = "sudoku", .score = 10, .result = "won"}).wait();
    ASSERT_TRUE(waitUntil([&] {
        const auto stats = container_.read(allStatsProvider);
        const auto achievements = container_.read(achievementsProvider);
        // A single won match yields one stats row and at least one achievement.
        return stats.hasData() && stats.requireData().size() == 1 && achievements.hasData() &&
               !achievements.requireData().empty();
    }));
    EXPECT_EQ(container_.read(allStatsProvider).requireData().front().gameId, "sudoku");
    // The database file was created inside the overridden directory.
    EXPECT_TRUE(QFileInfo::exists(folder_.filePath(QString::fromLatin1(AppDatabase::fileName))));
}

TEST_F(StorageProvidersTest, CloudSyncUsesTheWebAddressAndThePreferences) {
    auto service = std::dynamic_pointer_cast<HttpCloudSyncService>(container_.read(cloudSyncServiceProvider));
    ASSERT_NE(service, nullptr);
    // The expected base address is kWebAddress with one trailing slash removed.
    QString expected = QString::fromUtf8(kWebAddress);
    if (expected.endsWith(QLatin1Char('/'))) {
        expected.chop(1);
    }
    EXPECT_EQ(service->baseUrl(), expected);
    // A second read returns the same cached service.
    EXPECT_EQ(container_.read(cloudSyncServiceProvider), service);

    const auto code = service->getOrCreateSyncCode();
    ASSERT_TRUE(code.ok());
    // The code is stored in the overridden preferences under tolvaren_sync_code.
    EXPECT_EQ(preferences_->getString(QStringLiteral("tolvaren_sync_code")), code.value());
}

TEST_F(StorageProvidersTest, DisposalClosesTheDatabase) {
    auto storage = container_.read(gameStorageProvider);
    ASSERT_TRUE(storage->toggleFavorite("sudoku").wait());
    container_.dispose();

    // waitForResult returns the failure as a value instead of throwing it, so its kind can be
    // checked.
    const auto result = storage->toggleFavorite("chess").waitForResult();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), StorageError::Kind::closed);
}

}  // namespace
}  // namespace tolvaren
