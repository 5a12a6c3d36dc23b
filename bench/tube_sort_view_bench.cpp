// One repaint of the tube sort view at 1280 × 800 (and 390 × 844) while a
// lifted tube is half-way through its 140 ms lift, rendered into an image the
// size of the view.
#include "games/families/casual/tube_sort_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

TubeSortConfig record() {
    TubeSortConfig config;
    config.colorCount = 6;
    config.capacity = 5;
    config.emptyTubes = 2;
    config.palette = {0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                      0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFFF97316};
    config.icon = "savings_rounded";
    return config;
}

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("tube_sort_bench"));
    setup.seed(20261216);
    bench::ViewScene<TubeSortView> scene(
        size, setup, [](GameSessionController* session, FrameTicker* ticker) {
            return new TubeSortView(session, record(), nullptr, ticker);
        });
    scene.view().handleTap(0);
    scene.view().handleTap(6);
    scene.settle();
    scene.view().handleTap(1);
    scene.ticker().tick();
    scene.advance(70);
    scene.paint();  // fills the face caches
    if (!scene.view().board()->isAnimating()) {
        state.SkipWithError("no lift in progress");
        return;
    }
    scene.repaintLoop(state);
}

void BM_TubeSortViewRepaintMidLift_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TubeSortViewRepaintMidLift_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_TubeSortViewRepaintMidLift_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TubeSortViewRepaintMidLift_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
