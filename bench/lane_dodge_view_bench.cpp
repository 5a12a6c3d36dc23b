// One repaint of the lane dodge view at 1280 × 800 with items on the road,
// rendered into an image the size of the view.
#include "games/families/arcade/lane_dodge_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void BM_LaneDodgeViewRepaint_1280x800(benchmark::State& state) {
    bench::SceneSession setup(QStringLiteral("lane_dodge_bench"));
    setup.seed(20261216);
    bench::ViewScene<LaneDodgeView> scene(QSize(1280, 800), setup, [](GameSessionController* session, FrameTicker*) {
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
BENCHMARK(BM_LaneDodgeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);

}  // namespace
