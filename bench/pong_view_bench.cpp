// One repaint of the pong view at 1280 × 800 (and 390 × 844) after two
// seconds of play on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/pong/ui/pong_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("pong"));
    setup.notDaily();
    bench::ViewScene<PongView> scene(size, setup, bench::onSceneTicker<PongView>);
    scene.runFrames(125);  // two seconds
    scene.repaintLoop(state);
}

void BM_PongViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_PongViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_PongViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PongViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
