// One repaint of the tic-tac-toe view at 1280 × 800 (and 390 × 844): the
// mode buttons, the turn pill and the board after X's two moves and the
// computer's answers, the colour changes settled.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/tic_tac_toe/ui/tic_tac_toe_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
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
    std::unique_ptr<TicTacToeView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("tic_tac_toe");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<TicTacToeView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        for (const int index : {4, 8}) {
            QWidget* cell = view->cellWidget(index);
            const QPointF at = QRectF(cell->rect()).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, cell->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(cell, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, cell->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(cell, &release);
        }
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 400) {
            QApplication::processEvents();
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

void BM_TicTacToeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TicTacToeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_TicTacToeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TicTacToeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
