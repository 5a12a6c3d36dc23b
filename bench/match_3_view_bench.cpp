// One repaint of the match-3 view at 1280 × 800 (and the phone size 390 ×
// 844): the two chips, the framed 8 × 8 board of gems with a selected cell
// and a hint, and the Hint button, rendered into an image the size of the view.
#include "games/match_3/ui/match_3_view.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<Match3View> scene(size, bench::SceneSession(QStringLiteral("match_3")));
    scene.view().hintButton()->click();
    QApplication::processEvents();
    scene.paint();  // fills the caches
    scene.repaintLoop(state);
}

void BM_Match3ViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_Match3ViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_Match3ViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Match3ViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
