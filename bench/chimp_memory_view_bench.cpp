// One repaint of the chimp memory view at 1280 × 800 (five numbers face up on
// the framed 5 × 5 grid and the goal chip), rendered into an image the size of
// the view; also the phone size 390 × 844.
#include "games/chimp_memory/ui/chimp_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<ChimpView> scene(size, bench::SceneSession(QStringLiteral("chimp_memory_test")));
    scene.repaintLoop(state);
}

void BM_ChimpMemoryViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_ChimpMemoryViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_ChimpMemoryViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChimpMemoryViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
