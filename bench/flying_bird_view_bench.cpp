// One repaint of the flying bird view at 1280 × 800 (and 390 × 844) after a flap and a second of flight
// on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/flying_bird/ui/flying_bird_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("flying_bird"));
    setup.notDaily();
    bench::ViewScene<FlyingBirdView> scene(size, setup, bench::onSceneTicker<FlyingBirdView>);
    bench::pressKey(scene.view(), Qt::Key_Space);
    scene.runFrames(60);
    scene.repaintLoop(state);
}

void BM_FlyingBirdViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_FlyingBirdViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_FlyingBirdViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlyingBirdViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
