// One repaint of the bowling view at 1280 × 800 (and 390 × 844)
// thirty frames into a roll through the rack.
#include "bench_view_scene.h"

#include "games/common/board_box.h"
#include "games/common/gesture_area.h"
#include "games/bowling/ui/bowling_view.h"

namespace {

using namespace tolvaren;

// A drag through the view's gesture area between two world points.
[[maybe_unused]] void dragWorld(QWidget& view, const BoardBox& board, QPointF from, QPointF to) {
    static qint64 clockMs = 0;
    auto* gestures = view.findChild<GestureArea*>();
    const QPointF a = board.toScreen(from);
    const QPointF b = board.toScreen(to);
    gestures->press(GestureArea::kMousePointer, a, clockMs += 100);
    for (int i = 1; i <= 8; ++i) {
        gestures->move(GestureArea::kMousePointer, a + (b - a) * (i / 8.0), clockMs += 16);
    }
    gestures->release(GestureArea::kMousePointer, b, clockMs += 16);
}

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("bowling"));
    setup.notDaily();
    bench::ViewScene<BowlingView> scene(size, setup, bench::onSceneTicker<BowlingView>);
    auto& view = scene.view();
    bench::tap(view, view.board()->toScreen({136, 300}));
    scene.runFrames(30);
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_BowlingViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BowlingViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BowlingViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BowlingViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
