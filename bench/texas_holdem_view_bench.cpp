// One repaint of the hold'em view at 1280 × 800 (and 390 × 844) at a
// showdown: the badges, both revealed hands with their names, the five
// board cards and the Next button.
#include "bench_view_scene.h"

#include "games/texas_holdem/ui/texas_holdem_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("texas_holdem_offline"));
    setup.notDaily();
    bench::ViewScene<TexasHoldemView> scene(size, setup);
    for (int i = 0; i < 4; ++i) {
        scene.view().checkOrCall();  // to the showdown
    }
    QApplication::processEvents();
    scene.paint();  // the caches fill on the first paint
    scene.repaintLoop(state);
}

void BM_TexasHoldemViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TexasHoldemViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_TexasHoldemViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TexasHoldemViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
