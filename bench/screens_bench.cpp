// One repaint of each tab screen at 1280 × 800 (the whole window rendered into
// an image): settings, achievements (awards) and achievements (a leaderboard
// of 60 games).
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/providers/stream_controller.h"
#include "core/storage/memory_key_value_store.h"
#include "core/theme/app_theme.h"
#include "features/achievements/achievements_screen.h"
#include "features/settings/settings_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <memory>

namespace {

using namespace tolvaren;

// Every benchmark calls this before it builds a screen, because the widgets need the themed
// application to exist first.
QApplication& app() {
    return bench::themedApplication();
}

// A sync service that answers at once: it always returns a fixed sync code, accepts any code it is
// given and does nothing on syncNow. The settings screen can render without any network.
class StillSync : public CloudSyncService {
public:
    CloudSyncResult<QString> getOrCreateSyncCode() override {
        return CloudSyncResult<QString>::success(QStringLiteral("K7M2Q9X4ZP3W"));
    }
    CloudSyncResult<void> setSyncCode(const QString&) override { return CloudSyncResult<void>::success(); }
    void syncNow(QObject*, SyncCallback) override {}
};

// The container overrides the providers the screens read: an in-memory key-value store, the still
// sync service, an empty game registry, and stats and achievements that come from stream
// controllers the benchmark fills through feed.
struct Fakes {
    std::shared_ptr<StreamController<std::vector<GameStat>>> stats =
        std::make_shared<StreamController<std::vector<GameStat>>>();
    std::shared_ptr<StreamController<std::vector<Achievement>>> achievements =
        std::make_shared<StreamController<std::vector<Achievement>>>();
    ProviderContainer container{{
        sharedPreferencesProvider.overrideWithValue(std::make_shared<MemoryKeyValueStore>()),
        cloudSyncServiceProvider.overrideWithValue(std::make_shared<StillSync>()),
        allStatsProvider.overrideWith([s = stats](Ref&) { return s->stream(); }),
        achievementsProvider.overrideWith([a = achievements](Ref&) { return a->stream(); }),
        gameRegistryProvider.overrideWithValue(std::make_shared<GameRegistry>()),
    }};

    // Pushes 60 stat rows and two achievement rows into the streams. It then pumps events until
    // the stats provider has data or five seconds have passed.
    void feed() {
        std::vector<GameStat> rows;
        for (int i = 0; i < 60; ++i) {
            GameStat stat;
            stat.gameId = "game_" + std::to_string(i);
            stat.playCount = 3 + i;
            stat.winCount = i / 2;
            // Scores vary from row to row within 0 to 4999; row 1 gives 7919 % 5000 = 2919, and
            // row 2 gives 15838 % 5000 = 838.
            stat.bestScore = (i * 7919) % 5000;
            rows.push_back(stat);
        }
        stats->add(rows);
        std::vector<Achievement> unlocked;
        unlocked.push_back({"first_game", std::nullopt, 1, 1, StoredTime{std::chrono::seconds(1'700'000'000)}});
        unlocked.push_back({"ten_games", std::nullopt, 6, 10, std::nullopt});
        achievements->add(unlocked);
        QElapsedTimer timer;
        timer.start();
        // The five-second cap keeps a stream that never delivers from hanging the benchmark.
        while (!container.read(allStatsProvider).hasData() && timer.elapsed() < 5000) {
            QCoreApplication::processEvents();
        }
        // One more pass after the data arrives lets whatever listens to the providers handle the
        // new values before painting starts.
        QCoreApplication::processEvents();
    }
};

// Shows the screen at 1280 × 800 and flushes events once so its layout settles before timing.
// Every iteration renders into the same frame without clearing it.
void repaint(benchmark::State& state, QWidget& screen) {
    screen.resize(1280, 800);
    screen.show();
    QCoreApplication::processEvents();
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A new painter each iteration ends painting on the frame before the next render begins.
        QPainter painter(&frame);
        screen.render(&painter);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_SettingsRepaint(benchmark::State& state) {
    app();
    Fakes fakes;
    SettingsScreen screen(fakes.container);
    repaint(state, screen);
}
BENCHMARK(BM_SettingsRepaint)->Unit(benchmark::kMillisecond);

void BM_AchievementsRepaint(benchmark::State& state) {
    app();
    Fakes fakes;
    AchievementsScreen screen(fakes.container);
    // The data is fed after the screen is built, and then the tab is chosen from the benchmark's
    // argument.
    fakes.feed();
    screen.setCurrentTab(static_cast<int>(state.range(0)));
    repaint(state, screen);
}
// Arg: 0 awards, 1 leaderboard.
BENCHMARK(BM_AchievementsRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
