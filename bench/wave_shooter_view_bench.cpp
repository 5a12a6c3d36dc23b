// One repaint of the wave shooter view at 1280 × 800 (and 390 × 844) part-way
// through a game (enemies on most lanes), rendered into an image the size of
// the view.
#include "games/families/action/wave_shooter_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

WaveShooterConfig record() {
    WaveShooterConfig config;
    config.lanes = 5;
    config.targetScore = 800;
    config.tickMs = 320;
    config.accentColor = 0xFF6366F1;
    config.icon = "rocket_launch_rounded";
    return config;
}

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("wave_shooter_bench"));
    setup.seed(20261216);
    bench::ViewScene<WaveShooterView> scene(size, setup, [](GameSessionController* session, FrameTicker*) {
        return new WaveShooterView(session, record());
    });
    for (int i = 0; i < 13; ++i) {
        scene.view().tick();
    }
    scene.settle();
    scene.paint();  // fills the arena and face caches
    scene.repaintLoop(state);
}

void BM_WaveShooterViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_WaveShooterViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_WaveShooterViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaveShooterViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
