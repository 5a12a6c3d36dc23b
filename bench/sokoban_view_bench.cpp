// One repaint of the sokoban view at 1280 × 800: the framed level (expert,
// the largest grid) with boxes on and off their goals, the direction pad and
// the Undo button, rendered into an image the size of the view. Also the
// phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/sokoban/ui/sokoban_view.h"

#include <QKeyEvent>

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
    std::unique_ptr<SokobanView> view;
    QImage image;

    Scene(QSize size, GameDifficulty difficulty) {
        app();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("sokoban");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(difficulty);
        view = std::make_unique<SokobanView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(view.get(), &press);
        }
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

void BM_SokobanViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), GameDifficulty::expert); }
void BM_SokobanViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), GameDifficulty::expert); }

BENCHMARK(BM_SokobanViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SokobanViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
