// One repaint of the checkers view at 1280 × 800 (and 390 × 844): the mode
// switch and the framed board after a capture by two players, a dark man
// selected with its target marked.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/common/board_box.h"
#include "games/common/gesture_area.h"
#include "games/common/mode_selector.h"
#include "games/checkers/ui/checkers_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <array>
#include <memory>
#include <utility>

namespace {

using namespace tolvaren;

using bench::IdleTimers;

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<CheckersView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("checkers");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<CheckersView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        view->modeSelector()->localMultiplayerButton()->click();
        auto* gestures = view->findChild<GestureArea*>();
        qint64 ms = 0;
        const auto tapCell = [&](int row, int col) {
            const QPointF at = view->board()->toScreen(QPointF(col + 0.5, row + 0.5));
            gestures->press(GestureArea::kMousePointer, at, ms += 100);
            gestures->release(GestureArea::kMousePointer, at, ms += 50);
        };
        const std::array<std::pair<int, int>, 7> taps{{{5, 2}, {4, 3}, {2, 5}, {3, 4}, {4, 3}, {2, 5}, {1, 4}}};
        for (const auto& [row, col] : taps) {
            tapCell(row, col);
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

void BM_CheckersViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_CheckersViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_CheckersViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckersViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
