// One repaint of the tower of Hanoi view at 1280 × 800: the two pills, the
// three pegs with six discs spread over them and one peg selected, and the
// Undo button, rendered into an image the size of the view. Also the phone
// size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_board.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_view.h"

#include <QApplication>
#include <QMouseEvent>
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

// A press and release of the left button at `point` of the widget.
void click(QWidget* widget, QPointF point) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(),
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

using bench::IdleTimers;

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<TowerOfHanoiView> view;
    QImage image;

    Scene(QSize size, GameDifficulty difficulty) {
        app();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("tower_of_hanoi");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(difficulty);
        view = std::make_unique<TowerOfHanoiView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        for (int peg : {0, 1, 0, 2, 1, 2, 0}) {
            click(view->board(), view->board()->columnRect(peg).center());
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

void BM_TowerOfHanoiViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), GameDifficulty::expert); }
void BM_TowerOfHanoiViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), GameDifficulty::expert); }

BENCHMARK(BM_TowerOfHanoiViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TowerOfHanoiViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
