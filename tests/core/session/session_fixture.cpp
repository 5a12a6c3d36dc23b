/*
 * Builds the session test fixture on the shared services. Its audio players report success on a
 * later event-loop turn, and its clock moves one second per reading. Helpers start a controller
 * whose loading has finished, count its change notifications and wait on storage futures. Other
 * helpers read stats, level stars, saved games and daily-challenge rows straight from the
 * database.
 */
#include "session_fixture.h"

#include "support/test_support.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

namespace tolvaren::testing {
namespace {

// Completes every request successfully on the next turn of the event loop.
class SilentPlayer final : public AudioPlayer {
public:
    void setReleaseModeStop(Done done) override { later(std::move(done)); }
    void setVolume(double, Done done) override { later(std::move(done)); }
    void stop(Done done) override { later(std::move(done)); }
    void playBytes(const QByteArray&, Done done) override { later(std::move(done)); }
    void playAsset(const QString&, Done done) override { later(std::move(done)); }
    // The handler is dropped, so no playback ever reports its end to the caller.
    void setCompletionHandler(std::function<void()>) override {}

private:
    static void later(Done done) {
        // The queued call runs the completion on a later turn of the event loop, never inside the
        // request itself, and it needs a QCoreApplication to exist.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done] { done(true); }, Qt::QueuedConnection);
    }
};

}  // namespace

SessionFixture::SessionFixture()
    : SessionServicesFixture([] { return std::make_unique<SilentPlayer>(); },
                             // Each reading of the clock is a second later, so no effect is
                             // ever dropped as too close to the previous one.
                             [now = std::make_shared<std::chrono::system_clock::time_point>()] {
                                 // The time point lives behind a shared pointer, so every copy of
                                 // the clock advances one counter. Starting from the epoch, the
                                 // readings are the epoch plus one second, plus two seconds, and
                                 // so on.
                                 return *now += std::chrono::seconds(1);
                             }) {}

std::unique_ptr<GameSessionController> SessionFixture::start(const QString& gameId, std::optional<Daily> daily,
                                                             GameSessionController::LevelSeedOffset offset) {
    return startSession(gameId, daily, std::move(offset));
}

void SessionFixture::countNotifications(GameSessionController& session) {
    // The session is the connection's context, so counting stops when the session is destroyed.
    // start() removes its own loading connection, so only notifications after this call are
    // counted.
    QObject::connect(&session, &GameSessionController::changed, &session, [this] { ++notifications; });
}

bool SessionFixture::await(const StorageFuture<void>& future) {
    EXPECT_TRUE(waitUntil([&] { return future.isReady(); }));
    // EXPECT_TRUE only records a timeout and does not stop the test. Readiness is therefore
    // checked again before the result is read, which gives false instead of blocking.
    return future.isReady() && future.waitForResult().ok();
}

std::optional<GameStat> SessionFixture::stats(const std::string& gameId) { return storage->getStats(gameId).wait(); }

std::map<int, int> SessionFixture::levelStars(const std::string& gameId) {
    return storage->getLevelStarsMap(gameId).wait();
}

std::optional<nlohmann::json> SessionFixture::savedGame(const std::string& gameId) {
    return storage->loadGameState(gameId).wait();
}

std::optional<SessionFixture::DailyRow> SessionFixture::dailyChallenge(const std::string& dateKey) {
    return database
        ->run<std::optional<DailyRow>>([dateKey](SqlConnection& connection) -> std::optional<DailyRow> {
            // The date key is bound as a parameter. When no row matches, the result is nullopt.
            const auto row = connection.queryOne(
                "SELECT game_id, seed, best_score FROM daily_challenges WHERE date_key = ?", {dateKey});
            if (!row) {
                return std::nullopt;
            }
            return DailyRow{row->text("game_id"), row->integer("seed"), row->integer("best_score")};
        })
        .wait();
}

}  // namespace tolvaren::testing
