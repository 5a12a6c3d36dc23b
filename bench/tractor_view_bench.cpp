// One repaint of the tractor view at 1280 × 800 (and 390 × 844) at the
// start of a deal: the four chips, the prompt on the empty table and the
// player's 13 cards with the trumps marked.
#include "bench_view_scene.h"
#include "games/tractor/ui/tractor_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<TractorView> scene(size, bench::SceneSession(QStringLiteral("tractor_cards")));
    scene.paint();  // the face caches fill on the first paint
    scene.repaintLoop(state);
}

void BM_TractorViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TractorViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_TractorViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TractorViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
