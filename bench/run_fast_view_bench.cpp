// One repaint of the run fast view at 1280 × 800 (and 390 × 844): the felt
// table with the computer seats, the hint banner, the buttons and the
// human's full hand with the hinted cards selected.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/common/cards/shedding_table.h"
#include "games/run_fast/ui/run_fast_view.h"
#include "shared/widgets/cartoon_pill_button.h"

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

// Owns everything one run fast repaint needs: storage in a temporary directory, silent audio, a
// session on idle timers and the view. Members are built in declaration order, so the database
// opens in the directory before storage wraps it.
struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    // Held as a plain QWidget, because the scene only resizes, shows, renders and searches its
    // children.
    std::unique_ptr<QWidget> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("run_fast_cards");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<RunFastView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        // Emitting the hint button's tapped signal acts as a tap on it. The following
        // processEvents lets the view apply the hint, so the hinted cards are already selected
        // when the image is first painted.
        emit view->findChild<SheddingTable*>()->hintButton()->tapped();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        paint();  // the caches fill on the first paint
    }

    // The view is torn down before the session it was built on, and the database closes last.
    ~Scene() {
        view.reset();
        session.reset();
        database.close();
    }

    void paint() {
        // Filling the image on every paint keeps the previous frame from showing through pixels
        // the view leaves transparent.
        image.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter painter(&image);
        view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        // Passing the image's bits to DoNotOptimize keeps the compiler from dropping the render as
        // unused work.
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_RunFastViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_RunFastViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_RunFastViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunFastViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
