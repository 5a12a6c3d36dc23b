// One repaint of the parking jam view at 1280 × 800: the framed 6 × 6 lot of
// a fresh game and the Hint button, rendered into an image the size of the
// view. Also the expert 8 × 8 lot, and the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/parking_jam/ui/parking_jam_view.h"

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
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<ParkingJamView> view;
    QImage image;

    Scene(QSize size, GameDifficulty difficulty) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("parking_jam");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");  // daily: nothing is restored
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(difficulty);
        view = std::make_unique<ParkingJamView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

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

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    Scene scene(size, difficulty);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_ParkingJamViewRepaint_1280x800(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_ParkingJamViewRepaint_1280x800_Expert8x8(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert);
}
void BM_ParkingJamViewRepaint_390x844(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::normal);
}

BENCHMARK(BM_ParkingJamViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkingJamViewRepaint_1280x800_Expert8x8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkingJamViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
