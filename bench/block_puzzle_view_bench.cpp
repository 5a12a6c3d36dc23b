// One repaint of the block puzzle view at 1280 × 800 in the middle of a drag:
// a busy board with the preview of the carried piece, the tray with the
// dragged place faded, and the carried piece at the pointer, rendered into
// an image the size of the view. Also the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/block_puzzle/ui/block_puzzle_board.h"
#include "games/block_puzzle/ui/block_puzzle_tray.h"
#include "games/block_puzzle/ui/block_puzzle_view.h"
#include "shared/rendering/frame_animation.h"

#include <QApplication>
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

void send(QWidget* view, QEvent::Type type, QPoint point) {
    QMouseEvent event(type, QPointF(point), view->mapToGlobal(QPointF(point)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<BlockPuzzleView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("block_puzzle");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");  // daily: nothing is restored
        options.dailySeed = 5;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<BlockPuzzleView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        // Fill the board by taps, bottom rows first, then hold a piece over row 0.
        for (int placed = 0; placed < 12; ++placed) {
            const BlockPuzzleEngine& engine = view->engine();
            bool done = false;
            for (int slot = 0; slot < 3 && !done; ++slot) {
                const BlockShape* shape = engine.tray()[static_cast<std::size_t>(slot)];
                for (int cell = 63; shape && cell >= 16 && !done; --cell) {
                    if (engine.canPlace(*shape, cell / 8, cell % 8)) {
                        const QPoint slotPoint = view->traySlot(slot)->geometry().center();
                        const QPoint cellPoint = view->board()->pos() + view->board()->cellRect(cell / 8, cell % 8).center();
                        send(view.get(), QEvent::MouseButtonPress, slotPoint);
                        send(view.get(), QEvent::MouseButtonRelease, slotPoint);
                        send(view.get(), QEvent::MouseButtonPress, cellPoint);
                        send(view.get(), QEvent::MouseButtonRelease, cellPoint);
                        done = true;
                    }
                }
            }
        }
        const int slot = view->selectedSlot().value_or(0);
        const QPoint from = view->traySlot(slot)->geometry().center();
        const QPoint to = view->board()->pos() + view->board()->cellRect(0, 0).center();
        send(view.get(), QEvent::MouseButtonPress, from);
        send(view.get(), QEvent::MouseMove, (from + to) / 2);
        send(view.get(), QEvent::MouseMove, to);
        for (int i = 0; i < 3; ++i) view->traySlot(i)->animation()->complete();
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
    state.counters["previewCells"] = static_cast<double>(scene.view->previewCells().size());
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_BlockPuzzleViewRepaintMidDrag_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BlockPuzzleViewRepaintMidDrag_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BlockPuzzleViewRepaintMidDrag_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockPuzzleViewRepaintMidDrag_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
