// One repaint of the penalty kick view at 1280 × 800 (and 390 × 844) after
// two shots.
#include "bench_view_scene.h"

#include "games/common/kit/board_box.h"
#include "games/penalty_kick/ui/penalty_kick_view.h"

namespace {

using namespace tolvaren;

// Starts a shoot-out that is not the daily one, takes two shots through the view's own tap
// handling, and then times only the repaints of the state that results.
void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("penalty_kick"));
    setup.notDaily();
    bench::ViewScene<PenaltyKickView> scene(size, setup);
    auto& view = scene.view();
    // Zones 0 and 4 are each tapped at the centre of their cell; the board maps that point to
    // screen coordinates, so the view receives it the way it would receive a player's tap.
    for (int zone : {0, 4}) {
        bench::tap(view, view.board()->toScreen(PenaltyKickView::cellRect(zone).center()));
    }
    // Lets the events queued by the taps settle before timing starts, so the loop measures only
    // painting.
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_PenaltyKickViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_PenaltyKickViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_PenaltyKickViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PenaltyKickViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
