// One repaint of the fruit merge view at 1280 × 800 (and 390 × 844) after
// twenty drops across the box.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/fruit_merge/ui/fruit_merge_view.h"
#include "shared/rendering/frame_ticker.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <memory>

namespace {

using namespace tolvaren;

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    qint64 nowMs = 0;
    FrameTicker ticker{[this] { return nowMs; }};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<FruitMergeView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        ticker.setDrivenByHand(true);
        GameSessionController::Options options;
        options.gameId = QStringLiteral("fruit_merge");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<bench::IdleTimers>();
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 20261216;
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<FruitMergeView>(session.get(), nullptr, &ticker);
        view->resize(size);
        view->show();
        QApplication::processEvents();
        for (int drop = 0; drop < 20; ++drop) {
            for (int i = 0; i < drop % 7; ++i) {
                key(drop % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
            }
            key(Qt::Key_Space);
            for (int i = 0; i < 40; ++i) {
                nowMs += 16;
                ticker.tick();
            }
        }
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    void key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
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

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_FruitMergeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_FruitMergeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_FruitMergeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FruitMergeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
