// One repaint of the brick breaker view at 1280 × 800 (and 390 × 844) after two
// seconds of play on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/brick_breaker/ui/brick_breaker_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("brick_breaker"));
    setup.notDaily();
    bench::ViewScene<BrickBreakerView> scene(size, setup, bench::onSceneTicker<BrickBreakerView>);
    scene.runFrames(125);  // two seconds
    scene.repaintLoop(state);
}

void BM_BrickBreakerViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BrickBreakerViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BrickBreakerViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrickBreakerViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
