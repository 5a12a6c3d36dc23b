// One repaint of the whack-a-mole view at 1280 × 800 (and 390 × 844) on
// expert, with a mole, a golden mole and a bomb up.
#include "bench_view_scene.h"

#include "games/whack_a_mole/ui/whack_a_mole_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("whack_a_mole"));
    setup.seed(20261216).before([](GameSessionController& session) {
        session.setDifficulty(GameDifficulty::expert);
    });
    bench::ViewScene<WhackAMoleView> scene(size, setup);
    WhackAMoleEngine& engine = scene.view().engine();
    engine.setHole(1, HoleContent::mole);
    engine.setHole(6, HoleContent::goldenMole);
    engine.setHole(12, HoleContent::bomb);
    scene.view().showEngine();
    scene.repaintLoop(state);
}

void BM_WhackAMoleViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_WhackAMoleViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_WhackAMoleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WhackAMoleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
