// One repaint of the tap battle view at 1280 × 800 (and 390 × 844) after a
// few pulls of player 1.
#include "bench_view_scene.h"

#include "games/tap_battle/ui/tap_battle_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("tap_battle"));
    setup.seed(20261216);
    bench::ViewScene<TapBattleView> scene(size, setup);
    for (int i = 0; i < 4; ++i) {
        bench::pressKey(scene.view(), Qt::Key_L);
    }
    scene.repaintLoop(state);
}

void BM_TapBattleViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TapBattleViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_TapBattleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapBattleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
