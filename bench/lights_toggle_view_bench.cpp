// One repaint of the lights toggle view at 1280 × 800 (a scrambled 5 × 5
// lights-out board), rendered into an image the size of the view.
#include "games/families/puzzle/lights_toggle_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void BM_LightsToggleViewRepaint_1280x800(benchmark::State& state) {
    LightsToggleConfig config;
    config.size = 5;
    config.mode = ToggleBoardMode::lightsOut;
    config.scrambleMoves = 6;
    bench::SceneSession setup(QStringLiteral("puzzle_view_bench"));
    setup.notDaily();
    bench::ViewScene<LightsToggleView> scene(QSize(1280, 800), setup, [&](GameSessionController* s, FrameTicker*) {
        return new LightsToggleView(s, config);
    });
    scene.paint();  // fills the face caches
    scene.repaintLoop(state);
}
BENCHMARK(BM_LightsToggleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);

}  // namespace
