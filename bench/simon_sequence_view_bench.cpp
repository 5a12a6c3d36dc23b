// One repaint of the Simon view at 1280 × 800 (the round pill and the framed
// board of four pads), rendered into an image the size of the view; also the
// phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/simon_sequence/ui/simon_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <memory>

namespace {

using namespace tolvaren;

QApplication& app() {
    return bench::themedApplication();
}

using bench::IdleTimers;

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<SimonView> view;
    QImage image;

    explicit Scene(QSize size) {
        app();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("simon_sequence");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<SimonView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        prepare();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    ~Scene() {
        view.reset();
        session.reset();
        database.close();
    }

    void prepare();

    void paint() {
        image.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter painter(&image);
        view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

// The idle timers never fire: the lead-in of the playback, all pads dark.
void Scene::prepare() {}

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_SimonSequenceViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_SimonSequenceViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_SimonSequenceViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimonSequenceViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
