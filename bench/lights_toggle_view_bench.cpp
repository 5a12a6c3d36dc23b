// One repaint of the lights toggle view at 1280 × 800 (a scrambled 5 × 5
// lights-out board), rendered into an image the size of the view.
#include "games/families/puzzle/lights_toggle_game.h"

#include <benchmark/benchmark.h>

#include "puzzle_view_scene.h"

namespace {

using namespace tolvaren;

void BM_LightsToggleViewRepaint_1280x800(benchmark::State& state) {
    LightsToggleConfig config;
    config.size = 5;
    config.mode = ToggleBoardMode::lightsOut;
    config.scrambleMoves = 6;
    bench::PuzzleViewScene<LightsToggleView> scene(
        QSize(1280, 800), [&](GameSessionController* s, FrameTicker*) { return new LightsToggleView(s, config); });
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}
BENCHMARK(BM_LightsToggleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);

}  // namespace
