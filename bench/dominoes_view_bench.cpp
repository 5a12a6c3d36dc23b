// One repaint of the dominoes view at 1280 × 800 (and 390 × 844): the chips,
// the table with a chain of a dozen tiles and the hand, in a daily deal.
#include "games/dominoes/ui/domino_strips.h"
#include "games/dominoes/ui/dominoes_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

// The first playable tile each time, else the draw button, until the chain
// holds twelve tiles or the game ends.
void run(benchmark::State& state, QSize size) {
    bench::ViewScene<DominoesView> scene(size, bench::SceneSession(QStringLiteral("dominoes")).seed(11));
    DominoesView& view = scene.view();
    for (int step = 0; step < 60 && view.engine().chain().size() < 12 && !view.engine().isOver(); ++step) {
        int playable = -1;
        for (int i = 0; i < view.hand()->count() && playable < 0; ++i) {
            playable = view.hand()->isPlayable(i) ? i : -1;
        }
        if (playable >= 0) {
            bench::click(*view.hand(), view.hand()->tileRect(playable).center());
        } else {
            bench::click(*view.drawButton(), QPointF(view.drawButton()->rect().center()));
        }
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_DominoesViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_DominoesViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_DominoesViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DominoesViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
