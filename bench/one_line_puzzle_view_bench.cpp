// One repaint of the one-line puzzle view at 1280 × 800: the pill, the hard
// figure (the most lines) with part of a stroke traced, and the Undo button,
// rendered into an image the size of the view. Also the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_board.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_view.h"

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
    std::unique_ptr<OneLinePuzzleView> view;
    QImage image;

    Scene(QSize size, GameDifficulty difficulty) {
        app();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("one_line_puzzle");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(difficulty);
        view = std::make_unique<OneLinePuzzleView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        for (int id : {0, 1, 2, 3, 4}) {
            click(view->board(), view->board()->dotCenter(id));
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

void BM_OneLinePuzzleViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), GameDifficulty::hard); }
void BM_OneLinePuzzleViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), GameDifficulty::hard); }

BENCHMARK(BM_OneLinePuzzleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneLinePuzzleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
