// One repaint of the xiangqi view at 1280 × 800 (and 390 × 844): the status
// pill and the board after three moves and answers, with the red cannon
// picked up and its targets marked.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/common/gesture_area.h"
#include "games/xiangqi/ui/xiangqi_board.h"
#include "games/xiangqi/ui/xiangqi_view.h"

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
    std::unique_ptr<XiangqiView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("xiangqi_chess");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<XiangqiView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        auto* gestures = view->findChild<GestureArea*>();
        qint64 ms = 0;
        const auto tapCell = [&](int row, int col) {
            const QPointF at = view->board()->cellRect(row, col).center();
            gestures->press(GestureArea::kMousePointer, at, ms += 100);
            gestures->release(GestureArea::kMousePointer, at, ms += 50);
        };
        for (const auto& [from, to] : {std::pair{XqPos{7, 1}, XqPos{7, 4}}, std::pair{XqPos{9, 1}, XqPos{7, 2}},
                                       std::pair{XqPos{6, 6}, XqPos{5, 6}}}) {
            tapCell(from.row, from.col);
            tapCell(to.row, to.col);
        }
        tapCell(7, 4);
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

void BM_XiangqiViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_XiangqiViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_XiangqiViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_XiangqiViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
