// One repaint of the dino run view at 1280 × 800 (and 390 × 844) after two seconds of the run
// on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/dino_run/ui/dino_run_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("dino_run"));
    setup.notDaily();
    bench::ViewScene<DinoRunView> scene(size, setup, bench::onSceneTicker<DinoRunView>);
    scene.runFrames(125);
    scene.repaintLoop(state);
}

void BM_DinoRunViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_DinoRunViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_DinoRunViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DinoRunViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
