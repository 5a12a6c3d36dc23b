// One repaint of the water sort view at 1280 × 800 with 12 tubes (an expert
// deal with one pour made and a tube picked up): the move counter, the framed
// board with its tubes and the Undo button, rendered into an image the size
// of the view. Also the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/water_sort/ui/water_sort_view.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <memory>

namespace {

using namespace tolvaren;

using bench::IdleTimers;

void click(QWidget* widget) {
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<WaterSortView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("water_sort");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");  // daily: nothing is restored
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(GameDifficulty::expert);  // twelve tubes
        view = std::make_unique<WaterSortView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        click(view->tubeWidget(0));
        click(view->tubeWidget(view->tubeCount() - 1));
        click(view->tubeWidget(2));
        // Let the pour and the lift finish: the repaint measured is one at rest.
        for (int i = 0; i < 30; ++i) {
            QThread::msleep(10);
            QApplication::processEvents();
        }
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

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
    state.counters["tubes"] = scene.view->tubeCount();
}

void BM_WaterSortViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_WaterSortViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_WaterSortViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaterSortViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
