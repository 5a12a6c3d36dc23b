/*
 * Tests that the process-wide AppEnvironment reaches the services that read it. It holds a web
 * address and a function that resolves relative asset paths. Share links, the nav rail domain, the
 * remote catalog and cloud sync all take their addresses from the value set through
 * setAppEnvironment, and QtAudioPlayer asks the lookup function for each asset it plays. The
 * fixture keeps the environment that was active before each test and restores it afterwards, so
 * changes here do not reach other tests.
 */
#include "core/providers/app_environment.h"

#include "core/audio/qt_audio_player.h"
#include "core/cloud/http_cloud_sync_service.h"
#include "core/remote/preferences_catalog_cache.h"
#include "core/remote/remote_catalog_service.h"
#include "core/router/nav_rail.h"
#include "core/share/share_payload.h"
#include "core/storage/memory_key_value_store.h"
#include "support/test_support.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace tolvaren {
namespace {

using testing::waitUntil;

// Puts another environment in place for one test and the previous one back.
class AppEnvironmentTest : public ::testing::Test {
protected:
    void TearDown() override { setAppEnvironment(saved_); }

private:
    // Copied when the fixture is constructed, before the test body calls setAppEnvironment.
    AppEnvironment saved_ = appEnvironment();
};

TEST_F(AppEnvironmentTest, EveryServiceTakesTheWebAddressTheApplicationHandsOver) {
    // The empty braces leave the asset lookup function unset; only the address matters here.
    setAppEnvironment({QStringLiteral("https://games.example.org"), {}});
    EXPECT_EQ(SharePayload::seoUrlForLocale(ShareLocale{"fr", ""}, QStringLiteral("sudoku")),
              QStringLiteral("https://games.example.org/fr/game/sudoku/"));
    // The host name is the address without its scheme.
    EXPECT_EQ(SharePayload::webHostName(), QStringLiteral("games.example.org"));
    EXPECT_EQ(NavRail::domain(), QStringLiteral("games.example.org"));

    auto preferences = std::make_shared<MemoryKeyValueStore>();
    const RemoteCatalogService remote(std::make_shared<PreferencesCatalogCache>(preferences));
    EXPECT_EQ(remote.baseUrl(), QStringLiteral("https://games.example.org"));
    // The first constructor argument is left null; only the preferences are supplied here.
    const HttpCloudSyncService sync(nullptr, preferences);
    EXPECT_EQ(sync.baseUrl(), QStringLiteral("https://games.example.org"));
}

TEST_F(AppEnvironmentTest, TheAudioPlayerLooksAssetsUpThroughTheHandedOverFunction) {
    QStringList asked;
    // The function records each path it is asked for and returns an empty string, which the player
    // treats as a missing asset and reports as a failed play.
    setAppEnvironment({{}, [&asked](const QString& relative) {
                           asked << relative;
                           return QString();  // outside the assets folder
                       }});
    QtAudioPlayer player;
    std::optional<bool> played;
    player.playAsset(QStringLiteral("audio/bgm/bgm_01.m4a"), [&played](bool ok) { played = ok; });
    // playAsset reports through its callback rather than on return, so the test waits for it.
    ASSERT_TRUE(waitUntil([&played] { return played.has_value(); }));
    EXPECT_FALSE(*played);
    EXPECT_EQ(asked, QStringList{QStringLiteral("audio/bgm/bgm_01.m4a")});

    // Before the application hands anything over, no asset is found.
    setAppEnvironment({});
    // Cleared so that the next wait ends only on the second play's report.
    played.reset();
    player.playAsset(QStringLiteral("audio/bgm/bgm_01.m4a"), [&played](bool ok) { played = ok; });
    ASSERT_TRUE(waitUntil([&played] { return played.has_value(); }));
    EXPECT_FALSE(*played);
}

}  // namespace
}  // namespace tolvaren
