// One repaint of the bowling view at 1280 × 800 (and 390 × 844)
// thirty frames into a roll through the rack.
#include "bench_view_scene.h"

#include "games/bowling/ui/bowling_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<BowlingView> scene(size, bench::SceneSession(QStringLiteral("bowling")).notDaily(),
                                        bench::onSceneTicker<BowlingView>);
    bench::tap(scene.view(), scene.view().board()->toScreen({136, 300}));
    scene.runFrames(30);
    scene.repaintLoop(state);
}

void BM_BowlingViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BowlingViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BowlingViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BowlingViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
