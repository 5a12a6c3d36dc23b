// One repaint of the bubble shooter view at 1280 × 800 (and 390 × 844) after
// a few shots, aiming towards the right wall (the dots bounce off it).
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/bubble_shooter/ui/bubble_shooter_view.h"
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
    std::unique_ptr<BubbleShooterView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        ticker.setDrivenByHand(true);
        GameSessionController::Options options;
        options.gameId = QStringLiteral("bubble_shooter");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<bench::IdleTimers>();
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 20261216;
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<BubbleShooterView>(session.get(), nullptr, &ticker);
        view->resize(size);
        view->show();
        QApplication::processEvents();
        for (const Qt::Key aim : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
            key(aim);
            key(Qt::Key_Space);
            for (int i = 0; i < 60 && view->engine().flying(); ++i) {
                nowMs += 16;
                ticker.tick();
            }
        }
        key(Qt::Key_Right);
        key(Qt::Key_Right);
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

void BM_BubbleShooterViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BubbleShooterViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BubbleShooterViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BubbleShooterViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
