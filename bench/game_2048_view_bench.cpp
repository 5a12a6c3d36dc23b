// One repaint of the 2048 view at 1280 × 800: the framed board of a busy 4 × 4
// game (every cell a tile, values 2 to 2048, one shrunk to fit) and the Undo
// button, rendered into an image the size of the view. Also the easy 5 × 5
// board, and the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/game_2048/ui/game_2048_board.h"
#include "games/game_2048/ui/game_2048_view.h"

#include <QApplication>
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

using bench::IdleTimers;

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<Game2048View> view;
    QImage image;

    Scene(QSize size, int gridSize) {
        app();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("game_2048");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");  // daily: nothing is restored
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<Game2048View>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        std::vector<std::int64_t> cells;
        for (int i = 0; i < gridSize * gridSize; ++i) {
            cells.push_back(std::int64_t{2} << (i % 11));
        }
        cells[1] = 131072;
        view->findChild<Game2048Board*>()->setBoard(cells, gridSize);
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

void run(benchmark::State& state, QSize size, int gridSize) {
    Scene scene(size, gridSize);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_Game2048ViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), 4); }
void BM_Game2048ViewRepaint_1280x800_Easy5x5(benchmark::State& state) { run(state, QSize(1280, 800), 5); }
void BM_Game2048ViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), 4); }

BENCHMARK(BM_Game2048ViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2048ViewRepaint_1280x800_Easy5x5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2048ViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
