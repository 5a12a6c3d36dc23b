// One repaint of the basketball shot view at 1280 × 800 (and 390 × 844)
// thirty frames into a tapped throw at the sliding hoop.
#include "bench_view_scene.h"

#include "games/basketball_shot/ui/basketball_shot_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<BasketballShotView> scene(size, bench::SceneSession(QStringLiteral("basketball_shot")).notDaily(),
                                               bench::onSceneTicker<BasketballShotView>);
    bench::tap(scene.view(), scene.view().board()->toScreen({100, 300}));
    scene.runFrames(30);
    scene.repaintLoop(state);
}

void BM_BasketballShotViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BasketballShotViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BasketballShotViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BasketballShotViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
