// One repaint of the snake view at 1280 × 800 (and 390 × 844) after a
// few moves of play.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/snake/ui/snake_view.h"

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
    std::unique_ptr<SnakeView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("snake");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<SnakeView>(session.get());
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

// The idle timers never fire: the snake stays as built (three cells and the apple).
void Scene::play() {
    key(Qt::Key_Up);
}

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_SnakeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_SnakeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_SnakeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnakeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
