// One repaint of the ludo view at 1280 × 800 (and 390 × 844): the die and
// the roll button above both lanes after a few rounds of play.
#include "games/ludo/ui/ludo_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void centreClick(QWidget& widget) {
    bench::click(widget, QPointF(widget.rect().center()));
}

// Forty rolls of the player, each followed by the first movable token.
void run(benchmark::State& state, QSize size) {
    bench::ViewScene<LudoView> scene(size, bench::SceneSession(QStringLiteral("ludo")).seed(7));
    LudoView& view = scene.view();
    for (int roll = 0; roll < 40 && !view.engine().winner(); ++roll) {
        centreClick(*view.rollButton());
        if (view.engine().dice()) {
            centreClick(*view.tokenRow(0, view.engine().movableTokens(0, *view.engine().dice()).front()));
        }
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_LudoViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_LudoViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_LudoViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LudoViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
