// One repaint of the ball rally view at 1280 × 800 (and 390 × 844) mid-rally,
// rendered into an image the size of the view.
#include "games/families/arcade/ball_rally_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("ball_rally_bench"));
    setup.seed(20261216);
    bench::ViewScene<BallRallyView> scene(size, setup, [](GameSessionController* session, FrameTicker* ticker) {
        return new BallRallyView(session, BallRallyConfig{5, 240.0, 0xFF22C55E, 0xFF14532D, "sports_soccer_rounded"},
                                 nullptr, ticker);
    });
    for (int i = 0; i < 30; ++i) {
        scene.view().engine().step();
    }
    scene.settle();
    scene.paint();  // fills the court cache
    scene.repaintLoop(state);
}

void BM_BallRallyViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BallRallyViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_BallRallyViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BallRallyViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
