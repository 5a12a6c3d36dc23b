// One repaint of the Simon view at 1280 × 800 (the round pill and the framed
// board of four pads), rendered into an image the size of the view; also the
// phone size 390 × 844. The idle timers never fire: the lead-in of the
// playback, all pads dark.
#include "games/simon_sequence/ui/simon_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<SimonView> scene(size, bench::SceneSession(QStringLiteral("simon_sequence")));
    scene.repaintLoop(state);
}

void BM_SimonSequenceViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_SimonSequenceViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_SimonSequenceViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimonSequenceViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
