// One repaint of the eight ball view at 1280 × 800 (and 390 × 844)
// twenty frames into the break shot.
#include "bench_view_scene.h"

#include "games/common/board_box.h"
#include "games/common/gesture_area.h"
#include "games/eight_ball/ui/eight_ball_view.h"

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
    bench::SceneSession setup(QStringLiteral("eight_ball"));
    setup.notDaily();
    bench::ViewScene<EightBallView> scene(size, setup, bench::onSceneTicker<EightBallView>);
    auto& view = scene.view();
    dragWorld(view, *view.board(), {160, 300}, {160, 400});
    scene.runFrames(20);
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_EightBallViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_EightBallViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_EightBallViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EightBallViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
