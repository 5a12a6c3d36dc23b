// finish() of a won game, from the call to the recorded match, on a database
// file with SQLite's default journal. The sound service has no audio device,
// so the measured time is the session's own work and its storage steps.

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

using namespace tolvaren;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "session_finish_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

template <typename Predicate>
void spinUntil(Predicate done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

std::unique_ptr<GameSessionController> startedSession(GameStorage& storage, GameAudio& audio, const QString& id) {
    GameSessionController::Options options;
    options.gameId = id;
    options.storage = &storage;
    options.audio = &audio;
    auto session = std::make_unique<GameSessionController>(std::move(options));
    bool loaded = false;
    QObject::connect(session.get(), &GameSessionController::changed, session.get(), [&loaded] { loaded = true; });
    spinUntil([&] { return loaded; });
    QObject::disconnect(session.get(), &GameSessionController::changed, session.get(), nullptr);
    return session;
}

// The database, storage and silent sound service every benchmark here uses.
struct BenchServices {
    BenchServices()
        : directory(QDir::currentPath() + QStringLiteral("/session_finish_bench-XXXXXX")),
          database(directory.path()),
          storage(database),
          audio({}, nullptr, {}) {
        application();
        // Several games already played, as after a while of use.
        for (int i = 0; i < 40; ++i) {
            storage.recordMatchResult({"played_" + std::to_string(i), GameDifficulty::normal, i, 1000, "won"})
                .wait();
        }
    }
    ~BenchServices() { database.close(); }

    // On disk next to the benchmark, not in a memory file system.
    QTemporaryDir directory;
    AppDatabase database;
    GameStorage storage;
    GameAudio audio;
};

void BM_SessionFinishWonGame(benchmark::State& state) {
    BenchServices services;
    int game = 0;
    for (auto _ : state) {
        const QString id = QStringLiteral("game_%1").arg(game++ % 60);
        auto session = startedSession(services.storage, services.audio, id);
        session->updateScore(1200);
        services.storage.saveGameState(id.toStdString(), GameDifficulty::normal, {{"cells", 81}}).wait();

        const auto begin = std::chrono::steady_clock::now();
        const auto finished = session->finish(1500, GameSessionStatus::won);
        spinUntil([&] { return finished.isReady(); });
        const auto end = std::chrono::steady_clock::now();

        if (!finished.waitForResult().ok()) {
            state.SkipWithError("finish failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        session->dispose();
    }
}
BENCHMARK(BM_SessionFinishWonGame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same four storage steps called one after another without the session,
// for comparison: what finish adds on top of the database's own time.
void BM_StorageStepsOfAWin(benchmark::State& state) {
    BenchServices services;
    int game = 0;
    for (auto _ : state) {
        const std::string id = "game_" + std::to_string(game++ % 60);
        services.storage.saveGameState(id, GameDifficulty::normal, {{"cells", 81}}).wait();

        const auto begin = std::chrono::steady_clock::now();
        services.storage.recordLevelCompletion({id, 1, 3, 1500}).wait();
        benchmark::DoNotOptimize(services.storage.getLevelStarsMap(id).wait());
        services.storage.clearGameState(id).wait();
        services.storage.recordMatchResult({id, GameDifficulty::normal, 1500, 0, "won"}).wait();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}
BENCHMARK(BM_StorageStepsOfAWin)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
