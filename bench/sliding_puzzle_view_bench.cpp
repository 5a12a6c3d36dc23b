// One repaint of the sliding puzzle view at 1280 × 800: the moves pill and
// the framed 4 × 4 board of a game in progress, rendered into an image the
// size of the view. Also the expert 5 × 5 board, and the phone size 390 × 844.
#include "games/sliding_puzzle/ui/sliding_puzzle_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    const auto beforeView = [difficulty](GameSessionController& session) {
        session.setDifficulty(difficulty);
    };
    bench::SceneSession setup(QStringLiteral("sliding_puzzle"));
    setup.before(beforeView);
    bench::ViewScene<SlidingPuzzleView> scene(size, setup);
    scene.repaintLoop(state);
}

void BM_SlidingPuzzleViewRepaint_1280x800(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_SlidingPuzzleViewRepaint_1280x800_Expert5x5(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert);
}
void BM_SlidingPuzzleViewRepaint_390x844(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::normal);
}

BENCHMARK(BM_SlidingPuzzleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlidingPuzzleViewRepaint_1280x800_Expert5x5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlidingPuzzleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
