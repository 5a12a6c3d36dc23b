// One repaint of the air hockey view at 1280 × 800 (and 390 × 844) after two
// seconds of play on a hand-driven frame ticker.
#include "bench_view_scene.h"

#include "games/air_hockey/ui/air_hockey_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("air_hockey"));
    setup.notDaily();
    bench::ViewScene<AirHockeyView> scene(size, setup, bench::onSceneTicker<AirHockeyView>);
    scene.runFrames(125);  // two seconds
    scene.repaintLoop(state);
}

void BM_AirHockeyViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_AirHockeyViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_AirHockeyViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AirHockeyViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
