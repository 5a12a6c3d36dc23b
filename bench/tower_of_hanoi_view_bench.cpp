// One repaint of the tower of Hanoi view at 1280 × 800: the two pills, the
// three pegs with six discs spread over them and one peg selected, and the
// Undo button, rendered into an image the size of the view. Also the phone
// size 390 × 844.
#include "games/tower_of_hanoi/ui/tower_of_hanoi_board.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    const auto beforeView = [difficulty](GameSessionController& session) {
        session.setDifficulty(difficulty);
    };
    bench::SceneSession setup(QStringLiteral("tower_of_hanoi"));
    setup.notDaily().before(beforeView);
    bench::ViewScene<TowerOfHanoiView> scene(size, setup);
    TowerOfHanoiView& view = scene.view();
    for (int peg : {0, 1, 0, 2, 1, 2, 0}) {
        bench::click(*view.board(), view.board()->columnRect(peg).center());
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_TowerOfHanoiViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), GameDifficulty::expert); }
void BM_TowerOfHanoiViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), GameDifficulty::expert); }

BENCHMARK(BM_TowerOfHanoiViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TowerOfHanoiViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
