// One repaint of the space shooter view at 1280 × 800 (and 390 × 844) after two
// seconds of play on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/space_shooter/ui/space_shooter_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("space_shooter"));
    setup.notDaily();
    bench::ViewScene<SpaceShooterView> scene(size, setup, bench::onSceneTicker<SpaceShooterView>);
    scene.runFrames(125);  // two seconds
    scene.repaintLoop(state);
}

void BM_SpaceShooterViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_SpaceShooterViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_SpaceShooterViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpaceShooterViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
