// One repaint of the checkers view at 1280 × 800 (and 390 × 844): the mode
// switch and the framed board after a capture by two players, a dark man
// selected with its target marked.
#include "bench_view_scene.h"

#include "games/checkers/ui/checkers_view.h"
#include "games/common/kit/mode_selector.h"

#include <QPushButton>

#include <array>
#include <utility>

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("checkers"));
    setup.notDaily();
    bench::ViewScene<CheckersView> scene(size, setup);
    CheckersView& view = scene.view();
    view.modeSelector()->localMultiplayerButton()->click();
    const std::array<std::pair<int, int>, 7> taps{{{5, 2}, {4, 3}, {2, 5}, {3, 4}, {4, 3}, {2, 5}, {1, 4}}};
    for (const auto& [row, col] : taps) {
        bench::tapBoardCell(view, *view.board(), row, col);
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_CheckersViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_CheckersViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_CheckersViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckersViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
