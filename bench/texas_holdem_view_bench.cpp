// One repaint of the hold'em view at 1280 × 800 (and 390 × 844) at a
// showdown: the badges, both revealed hands with their names, the five
// board cards and the Next button.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/texas_holdem/ui/texas_holdem_view.h"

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
    std::unique_ptr<TexasHoldemView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("texas_holdem_offline");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<TexasHoldemView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        for (int i = 0; i < 4; ++i) {
            view->checkOrCall();  // to the showdown
        }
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

void BM_TexasHoldemViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TexasHoldemViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_TexasHoldemViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TexasHoldemViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
