// One repaint of the falling blocks view at 1280 × 800 (and 390 × 844) after a
// few moves of play.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/falling_blocks/ui/falling_blocks_view.h"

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

using bench::IdleTimers;

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<FallingBlocksView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("falling_blocks");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<FallingBlocksView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        play();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    void key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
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

// Fourteen pieces dropped across the well.
void Scene::play() {
    for (int i = 0; i < 14; ++i) {
        const int shift = i % 7 - 3;
        for (int k = 0; k < (shift < 0 ? -shift : shift); ++k) {
            key(shift < 0 ? Qt::Key_Left : Qt::Key_Right);
        }
        key(Qt::Key_Space);
    }
}

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_FallingBlocksViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_FallingBlocksViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_FallingBlocksViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FallingBlocksViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
