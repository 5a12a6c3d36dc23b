#include "session_fixture.h"

#include "support/test_support.h"

#include <QCoreApplication>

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
    void setCompletionHandler(std::function<void()>) override {}

private:
    static void later(Done done) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done] { done(true); }, Qt::QueuedConnection);
    }
};

}  // namespace

SessionFixture::SessionFixture() {
    database = std::make_unique<AppDatabase>(directory.path());
    storage = std::make_unique<GameStorage>(*database);
    // Each reading of the clock is a second later, so no effect is ever
    // dropped as too close to the previous one.
    auto now = std::make_shared<std::chrono::system_clock::time_point>();
    audio = std::make_unique<GameAudio>([] { return std::make_unique<SilentPlayer>(); }, sounds,
                                        [now] { return *now += std::chrono::seconds(1); });
}

SessionFixture::~SessionFixture() {
    // Let queued completions run before the services go away.
    QCoreApplication::processEvents();
    audio.reset();
    database->close();
}

std::unique_ptr<GameSessionController> SessionFixture::start(const QString& gameId, std::optional<Daily> daily,
                                                             GameSessionController::LevelSeedOffset offset) {
    GameSessionController::Options options;
    options.gameId = gameId;
    options.storage = storage.get();
    options.audio = audio.get();
    if (daily) {
        options.dailyDate = daily->date;
        options.dailySeed = daily->seed;
    }
    options.levelSeedOffset = std::move(offset);
    options.timers = timers;
    auto session = std::make_unique<GameSessionController>(std::move(options));
    // The start-up loading ends with a notification.
    bool loaded = false;
    QObject::connect(session.get(), &GameSessionController::changed, session.get(), [&loaded] { loaded = true; });
    EXPECT_TRUE(waitUntil([&] { return loaded; }));
    QObject::disconnect(session.get(), &GameSessionController::changed, session.get(), nullptr);
    return session;
}

void SessionFixture::countNotifications(GameSessionController& session) {
    QObject::connect(&session, &GameSessionController::changed, &session, [this] { ++notifications; });
}

bool SessionFixture::await(const StorageFuture<void>& future) {
    EXPECT_TRUE(waitUntil([&] { return future.isReady(); }));
    return future.isReady() && future.waitForResult().ok();
}

std::optional<GameStat> SessionFixture::stats(const std::string& gameId) { return storage->getStats(gameId).wait(); }

std::map<int, int> SessionFixture::levelStars(const std::string& gameId) {
    return storage->getLevelStarsMap(gameId).wait();
}

std::optional<nlohmann::json> SessionFixture::savedGame(const std::string& gameId) {
    return storage->loadGameState(gameId).wait();
}

std::vector<SessionFixture::MatchRow> SessionFixture::matches(const std::string& gameId) {
    return database
        ->run<std::vector<MatchRow>>([gameId](SqlConnection& connection) {
            std::vector<MatchRow> rows;
            for (const auto& row : connection.query(
                     "SELECT difficulty, score, duration_ms, result FROM game_records WHERE game_id = ? ORDER BY id",
                     {gameId})) {
                rows.push_back({row.text("difficulty"), row.integer("score"), row.integer("duration_ms"),
                                row.text("result")});
            }
            return rows;
        })
        .wait();
}

std::optional<SessionFixture::DailyRow> SessionFixture::dailyChallenge(const std::string& dateKey) {
    return database
        ->run<std::optional<DailyRow>>([dateKey](SqlConnection& connection) -> std::optional<DailyRow> {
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
