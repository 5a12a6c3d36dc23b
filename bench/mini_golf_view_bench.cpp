// One repaint of the mini golf view at 1280 × 800 (and 390 × 844)
// twenty frames into the first putt.
#include "bench_view_scene.h"

#include "games/mini_golf/ui/mini_golf_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    // The scene's own ticker drives the view, so that runFrames can advance the animation by hand.
    bench::ViewScene<MiniGolfView> scene(size, bench::SceneSession(QStringLiteral("mini_golf")).notDaily(),
                                         bench::onSceneTicker<MiniGolfView>);
    // The drag runs from (170, 250) to (120, 330) in the board's world coordinates.
    bench::dragWorld(scene.view(), *scene.view().board(), {170, 250}, {120, 330});
    // The ball is still rolling after twenty frames, so the repaints draw it moving.
    scene.runFrames(20);
    scene.repaintLoop(state);
}

void BM_MiniGolfViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_MiniGolfViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_MiniGolfViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MiniGolfViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
