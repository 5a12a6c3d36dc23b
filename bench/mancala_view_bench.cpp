// One repaint of the mancala view at 1280 × 800 (and 390 × 844): the two
// chips and the board after two of the player's sowings.
#include "bench_view_scene.h"
#include "games/common/kit/gesture_area.h"
#include "games/mancala/ui/mancala_board.h"
#include "games/mancala/ui/mancala_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<MancalaView> scene(size, bench::SceneSession(QStringLiteral("mancala_kalah")));
    auto* gestures = scene.view().findChild<GestureArea*>();
    // Hand-made timestamps that only ever grow: press at 100 ms, release at 150, then press at 250
    // and release at 300, so each tap lasts 50 ms and the two taps are 100 ms apart.
    qint64 ms = 0;
    for (const int pit : {2, 5}) {
        // Each tap lands on the centre of the pit's rectangle as the board lays it out at this
        // view size.
        const QPointF at = scene.view().board()->pitRect(pit).center();
        gestures->press(GestureArea::kMousePointer, at, ms += 100);
        gestures->release(GestureArea::kMousePointer, at, ms += 50);
    }
    // Work queued by the taps runs here, before the timed loop, so none of it is counted in the
    // repaints.
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_MancalaViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_MancalaViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_MancalaViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MancalaViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
