// One repaint of the gold miner view at 1280 × 800 (and 390 × 844) with the
// claw out over the full mine.
#include "bench_view_scene.h"

#include "games/common/kit/board_box.h"
#include "games/gold_miner/ui/gold_miner_view.h"

namespace {

using namespace tolvaren;

// The fixed seed gives every run the same mine and starting swing.
void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("gold_miner_claw"));
    setup.seed(20261216);
    bench::ViewScene<GoldMinerView> scene(size, setup);
    GoldMinerEngine& engine = scene.view().engine();
    // Twenty steps move the swing away from its start; the twelve steps after the launch carry the
    // claw out, so the repaint shows it extended over the mine.
    for (int i = 0; i < 20; ++i) {
        engine.step();
    }
    engine.launchClaw();
    for (int i = 0; i < 12; ++i) {
        engine.step();
    }
    scene.repaintLoop(state);
}

void BM_GoldMinerViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_GoldMinerViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_GoldMinerViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoldMinerViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
