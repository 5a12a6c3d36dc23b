// Start-up to the first painted navigation shell, in process on the offscreen
// platform: fonts and remote texts, the service container with the settings
// store, the root window with its theme, language and router, and the paint
// of the shell at 1280 x 800. The cold case runs first and once (it pays the
// one-time costs of fonts, icons and text tables); the warm case repeats it.
//
// The catalog-size cases start with the first 69 (the built-in games) or all
// 250 registered games of the shipped catalog, so that a start-up that grows
// with the number of games shows as a gap between the two. Their database
// (in a temporary folder) has one match of each of the first 16 built-in
// games, so both catalogs feature the same 16 cards and only the number of
// registered games differs. Run alone (--benchmark_filter=
// BM_ColdStartWithGames/69/, then /250/, each in its own process), the cold
// case with games compares the one-time costs as well.
//
// Every case starts in English, stored in its settings, so that the figures
// do not follow the machine's locale: with none of the supported languages
// among the system's (a C locale), the app starts in Arabic, the first of
// them, and its first paint loads the Arabic script's fonts as well.
// BM_ColdStartInArabic measures that start (with all games).

#include "app/app_pages.h"
#include "app/app_startup.h"
#include "app/tolvaren_app.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/registry/game_registry_composition.h"
#include "core/router/adaptive_nav_shell.h"
#include "core/router/app_router_view.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/storage/preferences_store.h"
#include "core/storage/settings_key_value_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace tolvaren;

QApplication* application = nullptr;

void ensureApplication() {
    static int argc = 1;
    static char name[] = "startup_bench";
    static char* argv[] = {name, nullptr};
    if (!application) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QApplication(argc, argv);
    }
}

// Notes the first paint of the watched widget.
class PaintProbe : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

constexpr int kPlayedGames = 16;

// A catalog of the first `games` modules of the shipped catalog, in
// registration order, with its database in `folder`.
struct Catalog {
    int games;
    QString folder;
};

std::vector<ProviderOverride> catalogOverrides(const Catalog& catalog) {
    const int games = catalog.games;
    const QString folder = catalog.folder;
    return {
        gameRegistryProvider.overrideWith([games](Ref&) {
            std::vector<GameModulePtr> modules =
                composeGameModules(shippedGameModules(), RemoteCatalogSnapshot{}, {});
            modules.resize(std::min(modules.size(), static_cast<std::size_t>(games)));
            return std::make_shared<GameRegistry>(modules);
        }),
        appDatabaseProvider.overrideWith([folder](Ref& ref) {
            auto database = std::make_shared<AppDatabase>(folder);
            ref.onDispose([database] { database->close(); });
            return database;
        }),
    };
}

// One match of each of the first kPlayedGames built-in games, so that they
// are the featured games of every catalog size.
void recordPlayedGames(const QString& folder) {
    AppDatabase database(folder);
    GameStorage storage(database);
    const QStringList& order = builtInGameOrder();
    for (int i = 0; i < kPlayedGames; ++i) {
        storage
            .recordMatchResult({.gameId = order[i].toStdString(),
                                .score = (kPlayedGames - i) * 100,
                                .durationMs = 1000,
                                .result = "won"})
            .wait();
    }
    database.close();
}

// A settings file holding the start's language, written before the clock.
QString settingsIn(const QTemporaryDir& dir, const QString& language = QStringLiteral("en")) {
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    SettingsKeyValueStore(file).setString(PreferencesStore::localeCodeKey, language);
    return file;
}

// One start: returns when the shell has painted once. With a catalog the
// registry holds only its games, over its database.
void startOnce(const QString& settingsFile, std::optional<Catalog> catalog = std::nullopt) {
    AppStartup::prepare();
    auto preferences = std::make_shared<SettingsKeyValueStore>(settingsFile);
    std::unique_ptr<ProviderContainer> container;
    if (catalog) {
        std::vector<ProviderOverride> overrides = catalogOverrides(*catalog);
        overrides.push_back(sharedPreferencesProvider.overrideWithValue(std::move(preferences)));
        container = std::make_unique<ProviderContainer>(std::move(overrides));
    } else {
        container = AppStartup::createContainer(std::move(preferences));
    }
    {
        TolvarenApp window(*container, appPageFactories());
        PaintProbe probe;
        window.routerView()->shell()->installEventFilter(&probe);
        window.resize(1280, 800);
        window.show();
        while (!probe.painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        window.routerView()->shell()->removeEventFilter(&probe);
    }
    container->dispose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ColdStartToFirstPaintedShell(benchmark::State& state) {
    QTemporaryDir dir;
    const QString settings = settingsIn(dir);
    for (auto _ : state) {
        ensureApplication();
        startOnce(settings);
    }
}
BENCHMARK(BM_ColdStartToFirstPaintedShell)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WarmStartToFirstPaintedShell(benchmark::State& state) {
    ensureApplication();
    QTemporaryDir dir;
    const QString settings = settingsIn(dir);
    for (auto _ : state) {
        startOnce(settings);
    }
}
BENCHMARK(BM_WarmStartToFirstPaintedShell)->Unit(benchmark::kMillisecond);

// Starts over a catalog of the first state.range(0) games. Unlike the plain
// cold case, the application object exists before the clock starts: the
// database is seeded through it.
void startWithGames(benchmark::State& state, const QString& language = QStringLiteral("en")) {
    ensureApplication();
    QTemporaryDir dir;
    recordPlayedGames(dir.path());
    const Catalog catalog{static_cast<int>(state.range(0)), dir.path()};
    const QString settings = settingsIn(dir, language);
    for (auto _ : state) {
        startOnce(settings, catalog);
    }
    state.counters["games"] = static_cast<double>(state.range(0));
}

void BM_ColdStartWithGames(benchmark::State& state) { startWithGames(state); }
BENCHMARK(BM_ColdStartWithGames)->Arg(69)->Arg(250)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ColdStartInArabic(benchmark::State& state) { startWithGames(state, QStringLiteral("ar")); }
BENCHMARK(BM_ColdStartInArabic)->Arg(250)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WarmStartWithGames(benchmark::State& state) { startWithGames(state); }
BENCHMARK(BM_WarmStartWithGames)->Arg(69)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace
