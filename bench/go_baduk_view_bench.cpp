// One repaint of the go view at 1280 × 800 (and 390 × 844): the two chips
// and the board after five stones of each side.
#include "bench_view_scene.h"
#include "games/common/kit/gesture_area.h"
#include "games/go_baduk/ui/go_baduk_board.h"
#include "games/go_baduk/ui/go_baduk_view.h"

namespace {

using namespace tolvaren;

// Opens a scene on the "go_baduk" session, taps five board cells through the view's GestureArea
// child, then times repaints of the result.
void run(benchmark::State& state, QSize size) {
    bench::ViewScene<GoBadukView> scene(size, bench::SceneSession(QStringLiteral("go_baduk")));
    auto* gestures = scene.view().findChild<GestureArea*>();
    // Timestamps only rise: press at 100, release at 150, next press at 250, so each tap lasts 50
    // ms and taps start 150 ms apart.
    qint64 ms = 0;
    for (const auto& [row, col] : {std::pair{4, 4}, {2, 6}, {6, 2}, {3, 3}, {5, 5}}) {
        // The point is the centre of the board's cell rectangle at the current size, so the same
        // cells are hit at both window sizes.
        const QPointF at = scene.view().board()->cellRect(row, col).center();
        gestures->press(GestureArea::kMousePointer, at, ms += 100);
        gestures->release(GestureArea::kMousePointer, at, ms += 50);
    }
    // Events queued by the taps are handled before the timed loop.
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_GoBadukViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_GoBadukViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_GoBadukViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoBadukViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
