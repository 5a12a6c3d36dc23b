// One frame of the frame ticker dispatched to 40 shown views, each with its
// frame clock stepping a small engine (a ball in a box) and asking for a
// repaint: the per-frame cost of the kit's clock with many real-time views
// open. The repaints themselves are not part of it.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/common/kit/board_box.h"
#include "games/common/session/frame_clock.h"
#include "shared/rendering/frame_ticker.h"

#include <QApplication>
#include <QGridLayout>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace tolvaren;

using bench::IdleTimers;

struct Ball {
    double x = 10, y = 10, vx = 120, vy = 80;
    void step(double dt) {
        dt = std::clamp(dt, 0.001, 0.03);
        x += vx * dt;
        y += vy * dt;
        if (x < 0 || x > 200) vx = -vx;
        if (y < 0 || y > 100) vy = -vy;
    }
};

struct Scene {
    static constexpr int kViews = 40;

    QApplication& application = bench::themedApplication();  // before any widget
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    qint64 now = 1000;
    FrameTicker ticker{[this] { return now; }};
    QWidget window;
    std::vector<Ball> balls = std::vector<Ball>(kViews);

    Scene() {
        ticker.setDrivenByHand(true);
        GameSessionController::Options options;
        options.gameId = QStringLiteral("pong");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        auto* grid = new QGridLayout(&window);
        for (int i = 0; i < kViews; ++i) {
            auto* view = new BoardBox(QSizeF(200, 100), &window);
            grid->addWidget(view, i / 8, i % 8);
            new FrameClock(session.get(), view, [this, i](double dt) { balls[static_cast<std::size_t>(i)].step(dt); },
                           &ticker);
        }
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
    }

    ~Scene() {
        session.reset();
        database.close();
    }
};

void BM_GameKitFrameTo40Views(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.now += FrameTicker::kFrameIntervalMs;
        scene.ticker.tick();
        benchmark::DoNotOptimize(scene.balls.data());
    }
    QApplication::processEvents();
}

BENCHMARK(BM_GameKitFrameTo40Views)->Unit(benchmark::kMicrosecond);

}  // namespace
