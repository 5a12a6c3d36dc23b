// One repaint of the lights toggle view at 1280 × 800 (and 390 × 844; a
// scrambled 5 × 5 lights-out board), rendered into an image the size of the
// view.
#include "games/families/puzzle/lights_toggle_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    LightsToggleConfig config;
    config.size = 5;
    config.mode = ToggleBoardMode::lightsOut;
    config.scrambleMoves = 6;
    bench::SceneSession setup(QStringLiteral("puzzle_view_bench"));
    setup.notDaily();
    bench::ViewScene<LightsToggleView> scene(size, setup, [&](GameSessionController* s, FrameTicker*) {
        return new LightsToggleView(s, config);
    });
    scene.paint();  // fills the face caches
    scene.repaintLoop(state);
}

void BM_LightsToggleViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_LightsToggleViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_LightsToggleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LightsToggleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
