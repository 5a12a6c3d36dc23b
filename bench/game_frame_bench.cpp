// One full repaint of the game frame (top bar, heads-up pills, quick guide,
// stage and a trivial game view) at 1280 × 800 into its window's backing
// store: once while playing, once with the result card over the stage.
#include "bench_app.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/registry/game_module.h"
#include "core/session/game_session_controller.h"
#include "core/storage/memory_key_value_store.h"
#include "features/game/game_scaffold.h"
#include "features/game/overlay_card.h"
#include "shared/widgets/game3d_stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tolvaren;

// Every Scene calls this before building widgets, so a QApplication exists first.
QApplication& app() { return bench::application(); }

// A game view that only fills its area.
class FlatView : public QWidget {
public:
    explicit FlatView(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xDB, 0xEA, 0xFE));
    }
};

// Borrows the 2048 game's text keys, so the frame has real strings to lay out around a game area
// that costs almost nothing to paint.
class FlatModule : public GameModule {
public:
    FlatModule() {
        metadata_.id = QStringLiteral("flat_game");
        metadata_.titleKey = QStringLiteral("game2048Title");
        metadata_.descriptionKey = QStringLiteral("game2048Desc");
    }
    const GameMetadata& metadata() const override { return metadata_; }
    QStringList ruleKeys() const override { return {QStringLiteral("game2048Rule1")}; }
    QWidget* buildGame(QWidget* parent, GameSessionController*) const override { return new FlatView(parent); }
    QWidget* buildIcon(int, QWidget* parent) const override { return new QWidget(parent); }

private:
    GameMetadata metadata_;
};

// dir is declared before container, so its path exists when the database provider is built.
struct Scene {
    QTemporaryDir dir;
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<GameScaffold> frame;

    Scene() {
        app();
        const QString folder = dir.path();
        // Preferences live in memory, the database sits in the temporary folder and audio has no
        // players, so the frame needs no files or devices.
        container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            sharedPreferencesProvider.overrideWithValue(std::make_shared<MemoryKeyValueStore>()),
            appDatabaseProvider.overrideWith([folder](Ref& ref) {
                auto database = std::make_shared<AppDatabase>(folder);
                // The database is closed when the container is disposed, which the destructor does
                // last.
                ref.onDispose([database] { database->close(); });
                return database;
            }),
            gameAudioProvider.overrideWith([](Ref&) {
                return std::make_shared<GameAudio>(GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{});
            }),
        });
        frame = std::make_unique<GameScaffold>(std::make_shared<FlatModule>(), std::nullopt, std::nullopt,
                                               *container);
        frame->resize(1280, 800);
        frame->show();
        settle();
    }

    ~Scene() {
        // The frame is destroyed before the container is disposed, so it no longer holds anything
        // the container built.
        frame.reset();
        container->dispose();
    }

    // Lets the entrance animations and the start-up loading finish.
    void settle() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 1200) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }

    // repaint() paints at once rather than queueing like update(), so each iteration holds one
    // full paint.
    void render() { frame->repaint(); }
};

void BM_GameFrameRepaintPlaying(benchmark::State& state) {
    Scene scene;
    // An entrance still animating would add its own work to every repaint, so the run is skipped
    // instead.
    if (scene.frame->stage()->isEntranceRunning()) {
        state.SkipWithError("stage entrance still running");
        return;
    }
    for (auto _ : state) {
        scene.render();
    }
}
BENCHMARK(BM_GameFrameRepaintPlaying)->Unit(benchmark::kMillisecond);

void BM_GameFrameRepaintPauseCard(benchmark::State& state) {
    Scene scene;
    // Pausing the session brings up the pause card, and finishing its animations times it at rest.
    scene.frame->session()->pause();
    scene.frame->overlayCard()->finishAnimations();
    for (auto _ : state) {
        scene.render();
    }
}
BENCHMARK(BM_GameFrameRepaintPauseCard)->Unit(benchmark::kMillisecond);

void BM_GameFrameRepaintResultCard(benchmark::State& state) {
    Scene scene;
    scene.frame->session()->updateScore(120);
    // finish hands back a future; the settle and the loop below wait until it is ready, so the
    // result card exists before timing.
    const StorageFuture<void> finished = scene.frame->session()->finish(120, GameSessionStatus::won);
    scene.settle();
    while (!finished.isReady()) {
        QCoreApplication::processEvents();
    }
    if (scene.frame->overlayCard() == nullptr) {
        state.SkipWithError("no result card");
        return;
    }
    scene.frame->overlayCard()->finishAnimations();
    // The victory fireworks of the stage are over by now.
    if (!scene.frame->stage()->effects().particles().empty()) {
        scene.settle();
    }
    state.counters["particles"] = static_cast<double>(scene.frame->stage()->effects().particles().size());
    for (auto _ : state) {
        scene.render();
    }
}
BENCHMARK(BM_GameFrameRepaintResultCard)->Unit(benchmark::kMillisecond);

}  // namespace
