// One repaint of the eight ball view at 1280 × 800 (and 390 × 844)
// twenty frames into the break shot.
#include "bench_view_scene.h"

#include "games/eight_ball/ui/eight_ball_view.h"

namespace {

using namespace tolvaren;

// Both sizes run the same setup; only the repaintLoop at the end is timed. The view is built on
// the scene's own ticker, so the frames below advance only when the scene steps them.
void run(benchmark::State& state, QSize size) {
    bench::ViewScene<EightBallView> scene(size, bench::SceneSession(QStringLiteral("eight_ball")).notDaily(),
                                          bench::onSceneTicker<EightBallView>);
    // A vertical drag of 100 units in the board's coordinates, from y 300 to y 400, starts the
    // shot that the twenty frames then play out.
    bench::dragWorld(scene.view(), *scene.view().board(), {160, 300}, {160, 400});
    scene.runFrames(20);
    scene.repaintLoop(state);
}

void BM_EightBallViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_EightBallViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_EightBallViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EightBallViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
