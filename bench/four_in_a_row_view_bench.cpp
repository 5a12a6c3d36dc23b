// One repaint of the four-in-a-row view at 1280 × 800 (and 390 × 844): the
// mode switch and the framed board after nine drops by two players.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/common/board_box.h"
#include "games/common/gesture_area.h"
#include "games/common/mode_selector.h"
#include "games/four_in_a_row/ui/four_in_a_row_view.h"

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
    std::unique_ptr<FourInARowView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("four_in_a_row");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<FourInARowView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        view->modeSelector()->localMultiplayerButton()->click();
        auto* gestures = view->findChild<GestureArea*>();
        qint64 ms = 0;
        for (const int col : {3, 3, 2, 4, 4, 2, 5, 1, 3}) {
            const QPointF at = view->board()->toScreen(QPointF(col + 0.5, 0.5));
            gestures->press(GestureArea::kMousePointer, at, ms += 100);
            gestures->release(GestureArea::kMousePointer, at, ms += 50);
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

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_FourInARowViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_FourInARowViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_FourInARowViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourInARowViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
