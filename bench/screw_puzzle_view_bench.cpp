// One repaint of the screw puzzle view at 1280 × 800: the plates counter,
// the framed board of a fresh normal game (4 plates, 12 holes) and the Undo
// button, rendered into an image the size of the view. Also the expert
// board (6 plates), and the phone size 390 × 844.
#include "bench_view_scene.h"

#include "games/screw_puzzle/ui/screw_puzzle_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    bench::SceneSession setup(QStringLiteral("screw_puzzle"));
    setup.before([difficulty](GameSessionController& session) { session.setDifficulty(difficulty); });
    bench::ViewScene<ScrewPuzzleView> scene(size, setup);
    scene.repaintLoop(state);
}

void BM_ScrewPuzzleViewRepaint_1280x800(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_ScrewPuzzleViewRepaint_1280x800_Expert6Plates(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert);
}
void BM_ScrewPuzzleViewRepaint_390x844(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::normal);
}

BENCHMARK(BM_ScrewPuzzleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrewPuzzleViewRepaint_1280x800_Expert6Plates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrewPuzzleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
