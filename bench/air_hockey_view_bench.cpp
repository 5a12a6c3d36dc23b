// One repaint of the air hockey view at 1280 × 800 (and 390 × 844) after two
// seconds of play on a hand-driven frame ticker.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/air_hockey/ui/air_hockey_view.h"
#include "shared/rendering/frame_ticker.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <memory>

namespace {

using namespace tolvaren;

using bench::IdleTimers;

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    qint64 nowMs = 0;
    FrameTicker ticker{[this] { return nowMs; }};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<AirHockeyView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("air_hockey");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        ticker.setDrivenByHand(true);
        view = std::make_unique<AirHockeyView>(session.get(), nullptr, &ticker);
        view->resize(size);
        view->show();
        QApplication::processEvents();
        play();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    void play();

    ~Scene() {
        view.reset();
        session.reset();
        database.close();
    }

    void paint() {
        image.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter painter(&image);
        view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

// Two seconds of frames.
void Scene::play() {
    for (int i = 0; i < 125; ++i) {
        nowMs += 16;
        ticker.tick();
    }
}

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_AirHockeyViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_AirHockeyViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_AirHockeyViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AirHockeyViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
