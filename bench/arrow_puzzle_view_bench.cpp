// One repaint of the arrow puzzle view at 1280 × 800: the expert 7 × 7 board
// with its mistakes chip, a blocked arrow in the error colour, a hint frame
// and the Hint button, rendered into an image the size of the view. Also the
// phone size 390 × 844.
#include "games/arrow_puzzle/ui/arrow_puzzle_board.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    const auto beforeView = [](GameSessionController& session) {
        session.setDifficulty(GameDifficulty::expert);
    };
    bench::SceneSession setup(QStringLiteral("arrow_puzzle"));
    setup.seed(5).before(beforeView);
    bench::ViewScene<ArrowPuzzleView> scene(size, setup);
    ArrowPuzzleView& view = scene.view();
    const int n = view.engine().size();
    for (int cell = 0; cell < n * n; ++cell) {
        if (view.engine().cellAt(cell / n, cell % n) && !view.engine().canClear(cell / n, cell % n)) {
            bench::click(view, view.board()->pos() + view.board()->cellRect(cell / n, cell % n).center());
            break;
        }
    }
    bench::click(*view.hintButton(), view.hintButton()->rect().center());
    scene.repaintLoop(state);
}

void BM_ArrowPuzzleViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_ArrowPuzzleViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_ArrowPuzzleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrowPuzzleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
