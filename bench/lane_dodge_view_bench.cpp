// One repaint of the lane dodge view at 1280 × 800 (and 390 × 844) with items
// on the road, rendered into an image the size of the view.
#include "games/families/arcade/lane_dodge_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("lane_dodge_bench"));
    setup.seed(20261216);
    bench::ViewScene<LaneDodgeView> scene(size, setup, [](GameSessionController* session, FrameTicker*) {
        return new LaneDodgeView(session, LaneDodgeConfig{5, 700, 300, 0xFFEA580C, "whatshot_rounded",
                                                          "dangerous_rounded", "star_rounded", true});
    });
    for (int i = 0; i < 12; ++i) {
        scene.view().engine().step();
    }
    scene.settle();
    scene.paint();  // fills the road and face caches
    scene.repaintLoop(state);
}

void BM_LaneDodgeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_LaneDodgeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_LaneDodgeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaneDodgeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
