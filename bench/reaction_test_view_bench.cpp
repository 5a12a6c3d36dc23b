// One repaint of the reaction test view at 1280 × 800 (and 390 × 844) on the
// red panel of an armed wait.
#include "bench_view_scene.h"

#include "games/reaction_test/ui/reaction_test_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("reaction_test"));
    setup.seed(20261216);
    bench::ViewScene<ReactionTestView> scene(size, setup);
    bench::pressKey(scene.view(), Qt::Key_Space);
    scene.repaintLoop(state);
}

void BM_ReactionTestViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_ReactionTestViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_ReactionTestViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReactionTestViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
