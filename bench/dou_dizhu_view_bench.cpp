// One repaint of the dou dizhu view at 1280 × 800 (and 390 × 844): the
// table with both computer seats and the bottom cards, the buttons, the
// hint banner and the human's 20-card hand (the landlord's) with the hinted
// cards selected.
#include "bench_view_scene.h"

#include "games/dou_dizhu/ui/dou_dizhu_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("dou_dizhu"));
    setup.notDaily();
    bench::ViewScene<DouDizhuView> scene(size, setup);
    scene.view().callLandlord(true);  // the human holds 20 cards
    scene.view().showHint();
    QApplication::processEvents();
    scene.paint();  // the caches fill on the first paint
    scene.repaintLoop(state);
}

void BM_DouDizhuViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_DouDizhuViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_DouDizhuViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DouDizhuViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
