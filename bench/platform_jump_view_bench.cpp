// One repaint of the platform jump view at 1280 × 800 (and 390 × 844) after a second of bouncing
// on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/platform_jump/ui/platform_jump_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("platform_jump"));
    setup.notDaily();
    bench::ViewScene<PlatformJumpView> scene(size, setup, bench::onSceneTicker<PlatformJumpView>);
    scene.runFrames(60);
    scene.repaintLoop(state);
}

void BM_PlatformJumpViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_PlatformJumpViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_PlatformJumpViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlatformJumpViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
