// One repaint of the one-line puzzle view at 1280 × 800: the pill, the hard
// figure (the most lines) with part of a stroke traced, and the Undo button,
// rendered into an image the size of the view. Also the phone size 390 × 844.
#include "games/one_line_puzzle/ui/one_line_puzzle_board.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    const auto beforeView = [difficulty](GameSessionController& session) {
        session.setDifficulty(difficulty);
    };
    bench::SceneSession setup(QStringLiteral("one_line_puzzle"));
    setup.notDaily().before(beforeView);
    bench::ViewScene<OneLinePuzzleView> scene(size, setup);
    OneLinePuzzleView& view = scene.view();
    for (int id : {0, 1, 2, 3, 4}) {
        bench::click(*view.board(), view.board()->dotCenter(id));
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_OneLinePuzzleViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), GameDifficulty::hard); }
void BM_OneLinePuzzleViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), GameDifficulty::hard); }

BENCHMARK(BM_OneLinePuzzleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneLinePuzzleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
