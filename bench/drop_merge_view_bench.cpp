// One repaint of the drop merge view at 1280 × 800 (and 390 × 844) after a
// dozen drops, rendered into an image the size of the view.
#include "games/families/casual/drop_merge_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

DropMergeConfig record() {
    DropMergeConfig config;
    config.rows = 7;
    config.cols = 6;
    config.targetTier = 8;
    config.palette = {0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                      0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFFF97316};
    config.labels = {"2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048"};
    return config;
}

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("drop_merge_bench"));
    setup.seed(20261216);
    bench::ViewScene<DropMergeView> scene(
        size, setup, [](GameSessionController* session, FrameTicker*) { return new DropMergeView(session, record()); });
    for (int col : {0, 1, 1, 2, 3, 3, 3, 5, 4, 0, 2, 5}) {
        scene.view().handleTap(col);
    }
    scene.settle();
    scene.paint();  // fills the face caches
    scene.repaintLoop(state);
}

void BM_DropMergeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_DropMergeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_DropMergeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropMergeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
