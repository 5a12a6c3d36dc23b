// One repaint of the tower defense view at 1280 × 800 (and 390 × 844) part-way
// through a game (turrets built, enemies on the lanes), rendered into an image
// the size of the view.
#include "games/families/action/tower_defense_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

TowerDefenseConfig record() {
    TowerDefenseConfig config;
    config.lanes = 5;
    config.targetScore = 800;
    config.accentColor = 0xFF0EA5E9;
    config.icon = "castle_rounded";
    return config;
}

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("tower_defense_bench"));
    setup.seed(20261216);
    bench::ViewScene<TowerDefenseView> scene(size, setup, [](GameSessionController* session, FrameTicker*) {
        return new TowerDefenseView(session, record());
    });
    scene.view().upgrade(0);
    scene.view().upgrade(4);
    for (int i = 0; i < 22; ++i) {
        scene.view().tick();
    }
    scene.settle();
    scene.paint();  // fills the arena cache
    scene.repaintLoop(state);
}

void BM_TowerDefenseViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TowerDefenseViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_TowerDefenseViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TowerDefenseViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
