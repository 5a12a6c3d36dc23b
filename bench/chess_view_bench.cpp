// One repaint of the chess view at 1280 × 800 (and 390 × 844): the mode
// switch and the framed board after a few moves by two players, with a
// queen picked up and her destinations marked.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/common/board_box.h"
#include "games/common/gesture_area.h"
#include "games/common/mode_selector.h"
#include "games/chess/ui/chess_view.h"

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
    std::unique_ptr<ChessView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("chess");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<ChessView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        view->modeSelector()->localMultiplayerButton()->click();
        auto* gestures = view->findChild<GestureArea*>();
        qint64 ms = 0;
        const auto tapSquare = [&](int square) {
            const QPointF at = view->board()->toScreen(QPointF(square % 8 + 0.5, square / 8 + 0.5));
            gestures->press(GestureArea::kMousePointer, at, ms += 100);
            gestures->release(GestureArea::kMousePointer, at, ms += 50);
        };
        // 1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5, then the white queen picked up.
        for (const int square : {52, 36, 12, 28, 62, 45, 1, 18, 61, 34, 5, 26, 59}) {
            tapSquare(square);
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

void BM_ChessViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_ChessViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_ChessViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChessViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
