// One repaint of the mini racing view at 1280 × 800 (and 390 × 844) after two seconds of traffic
// on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/mini_racing/ui/mini_racing_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("mini_racing"));
    setup.notDaily();
    bench::ViewScene<MiniRacingView> scene(size, setup, bench::onSceneTicker<MiniRacingView>);
    scene.runFrames(125);
    scene.repaintLoop(state);
}

void BM_MiniRacingViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_MiniRacingViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_MiniRacingViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MiniRacingViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
