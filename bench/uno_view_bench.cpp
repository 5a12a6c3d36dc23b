// One repaint of the uno view at 1280 × 800 (and 390 × 844) after a draw:
// the count badges, the draw button, the framed top card and the hand.
#include "bench_view_scene.h"
#include "games/uno/ui/uno_view.h"
#include "shared/widgets/cartoon_pill_button.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<UnoView> scene(size, bench::SceneSession(QStringLiteral("color_uno_cards")));
    emit scene.view().findChild<CartoonPillButton*>(QStringLiteral("drawButton"))->tapped();
    QApplication::processEvents();
    scene.paint();  // the face caches fill on the first paint
    scene.repaintLoop(state);
}

void BM_UnoViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_UnoViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_UnoViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnoViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
