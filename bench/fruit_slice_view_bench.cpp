// One repaint of the fruit slice view at 1280 × 800 (and 390 × 844) after two seconds of throws
// on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/fruit_slice/ui/fruit_slice_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("fruit_slice"));
    setup.notDaily();
    bench::ViewScene<FruitSliceView> scene(size, setup, bench::onSceneTicker<FruitSliceView>);
    scene.runFrames(125);
    scene.repaintLoop(state);
}

void BM_FruitSliceViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_FruitSliceViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_FruitSliceViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FruitSliceViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
