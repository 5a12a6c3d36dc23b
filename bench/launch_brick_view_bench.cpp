// One repaint of the launch brick view at 1280 × 800 (and 390 × 844) after a
// few shots, rendered into an image the size of the view.
#include "games/families/casual/launch_brick_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

LaunchBrickConfig record() {
    LaunchBrickConfig config;
    config.cols = 6;
    config.rows = 8;
    config.targetScore = 1400;
    config.accentColor = 0xFF6366F1;
    config.icon = "rocket_launch_rounded";
    config.actionLabel = "Launch Balls";
    return config;
}

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("launch_brick_bench"));
    setup.seed(20261216);
    bench::ViewScene<LaunchBrickView> scene(
        size, setup, [](GameSessionController* session, FrameTicker*) { return new LaunchBrickView(session, record()); });
    for (int col : {0, 3, 5}) {
        scene.view().handleTap(col);
    }
    scene.settle();
    scene.paint();  // fills the face caches
    scene.repaintLoop(state);
}

void BM_LaunchBrickViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_LaunchBrickViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_LaunchBrickViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaunchBrickViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
