// One repaint of the match-3 view at 1280 × 800 (and the phone size 390 ×
// 844): the two chips, the framed 8 × 8 board of gems with a selected cell
// and a hint, and the Hint button, rendered into an image the size of the view.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/match_3/ui/match_3_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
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
    std::unique_ptr<Match3View> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("match_3");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<Match3View>(session.get());
        view->resize(size);
        view->show();
        view->hintButton()->click();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        paint();  // fills the caches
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

void BM_Match3ViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_Match3ViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_Match3ViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Match3ViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
