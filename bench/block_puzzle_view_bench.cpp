// One repaint of the block puzzle view at 1280 × 800 in the middle of a drag:
// a busy board with the preview of the carried piece, the tray with the
// dragged place faded, and the carried piece at the pointer, rendered into
// an image the size of the view. Also the phone size 390 × 844.
#include "games/block_puzzle/ui/block_puzzle_board.h"
#include "games/block_puzzle/ui/block_puzzle_tray.h"
#include "games/block_puzzle/ui/block_puzzle_view.h"
#include "shared/rendering/frame_animation.h"

#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void send(QWidget* view, QEvent::Type type, QPoint point) {
    QMouseEvent event(type, QPointF(point), view->mapToGlobal(QPointF(point)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// Fill the board by taps, bottom rows first, then hold a piece over row 0.
void fillAndDrag(BlockPuzzleView& view) {
    for (int placed = 0; placed < 12; ++placed) {
        const BlockPuzzleEngine& engine = view.engine();
        bool done = false;
        for (int slot = 0; slot < 3 && !done; ++slot) {
            const BlockShape* shape = engine.tray()[static_cast<std::size_t>(slot)];
            for (int cell = 63; shape && cell >= 16 && !done; --cell) {
                if (engine.canPlace(*shape, cell / 8, cell % 8)) {
                    const QPoint slotPoint = view.traySlot(slot)->geometry().center();
                    const QPoint cellPoint = view.board()->pos() + view.board()->cellRect(cell / 8, cell % 8).center();
                    bench::click(view, slotPoint);
                    bench::click(view, cellPoint);
                    done = true;
                }
            }
        }
    }
    const int slot = view.selectedSlot().value_or(0);
    const QPoint from = view.traySlot(slot)->geometry().center();
    const QPoint to = view.board()->pos() + view.board()->cellRect(0, 0).center();
    send(&view, QEvent::MouseButtonPress, from);
    send(&view, QEvent::MouseMove, (from + to) / 2);
    send(&view, QEvent::MouseMove, to);
    for (int i = 0; i < 3; ++i) view.traySlot(i)->animation()->complete();
}

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<BlockPuzzleView> scene(size, bench::SceneSession(QStringLiteral("block_puzzle")).seed(5));
    fillAndDrag(scene.view());
    state.counters["previewCells"] = static_cast<double>(scene.view().previewCells().size());
    scene.repaintLoop(state);
}

void BM_BlockPuzzleViewRepaintMidDrag_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BlockPuzzleViewRepaintMidDrag_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BlockPuzzleViewRepaintMidDrag_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockPuzzleViewRepaintMidDrag_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
