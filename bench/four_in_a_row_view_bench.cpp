// One repaint of the four-in-a-row view at 1280 × 800 (and 390 × 844): the
// mode switch and the framed board after nine drops by two players.
#include "bench_view_scene.h"

#include "games/common/kit/mode_selector.h"
#include "games/four_in_a_row/ui/four_in_a_row_view.h"

#include <QPushButton>

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("four_in_a_row"));
    setup.notDaily();
    bench::ViewScene<FourInARowView> scene(size, setup);
    FourInARowView& view = scene.view();
    view.modeSelector()->localMultiplayerButton()->click();
    for (const int col : {3, 3, 2, 4, 4, 2, 5, 1, 3}) {
        bench::tapBoardCell(view, *view.board(), 0, col);
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_FourInARowViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_FourInARowViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_FourInARowViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourInARowViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
