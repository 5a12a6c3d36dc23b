// One repaint of the snake view at 1280 × 800 (and 390 × 844) after a
// few moves of play.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/common/board_box.h"
#include "games/snake/logic/snake_engine.h"
#include "games/snake/ui/snake_painter.h"
#include "games/snake/ui/snake_view.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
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
    std::unique_ptr<SnakeView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("snake");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<SnakeView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        play();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    void key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
    }

    void play();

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

// The idle timers never fire: the snake stays as built (three cells and the apple).
void Scene::play() {
    key(Qt::Key_Up);
}

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_SnakeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_SnakeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

// The board alone, as the view shows it at 1280 × 800 (400 × 400), with a
// snake of 200 cells laid row by row.
void BM_SnakeBoardRepaint_200Cells(benchmark::State& state) {
    bench::themedApplication();
    SnakeEngine engine(GameDifficulty::normal, 1);
    std::vector<SnakeCell> body;
    for (int i = 0; i < 200; ++i) {
        const int row = 15 - i / 16;
        body.push_back({row, row % 2 == 1 ? 15 - i % 16 : i % 16});
    }
    engine.setState(body, GameDirection::left, {0, 0});
    SnakePainter painter;
    BoardBox box(QSizeF(SnakeEngine::kSize, SnakeEngine::kSize));
    box.setMaximumBoxSize(QSizeF(SnakeView::kMaxBoardSide, SnakeView::kMaxBoardSide));
    box.setClipRadius(SnakeView::kBoardRadius);
    box.setPainter([&](QPainter& p, const BoardBox& b) { painter.paint(p, b, engine); });
    box.resize(400, 400);
    box.show();
    QApplication::processEvents();
    QImage image(QSize(400, 400), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter p(&image);
        box.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_SnakeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnakeBoardRepaint_200Cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnakeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
