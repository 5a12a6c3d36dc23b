// One repaint of the dou dizhu view at 1280 × 800 (and 390 × 844): the
// table with both computer seats and the bottom cards, the buttons, the
// hint banner and the human's 20-card hand (the landlord's) with the hinted
// cards selected.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/dou_dizhu/ui/dou_dizhu_view.h"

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

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<DouDizhuView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("dou_dizhu");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<DouDizhuView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        view->callLandlord(true);  // the human holds 20 cards
        view->showHint();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        paint();  // the caches fill on the first paint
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

void BM_DouDizhuViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_DouDizhuViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_DouDizhuViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DouDizhuViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
