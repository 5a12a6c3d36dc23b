// One repaint of the tower stack view at 1280 × 800 (and 390 × 844) after a second of sliding
// on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/tower_stack/ui/tower_stack_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("tower_stack"));
    setup.notDaily();
    bench::ViewScene<TowerStackView> scene(size, setup, bench::onSceneTicker<TowerStackView>);
    scene.runFrames(60);
    scene.repaintLoop(state);
}

void BM_TowerStackViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TowerStackViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_TowerStackViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TowerStackViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
