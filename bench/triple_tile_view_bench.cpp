// One repaint of the triple tile view at 1280 × 800 (and 390 × 844) with a
// group cleared and tiles in the tray, rendered into an image the size of the
// view.
#include "games/families/casual/triple_tile_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

// The deal is 9 symbols in groups of 3 with 2 sets each, so 9 × 3 × 2 = 54 tiles, which is the
// bound of the tap scan in run.
TripleTileConfig record() {
    TripleTileConfig config;
    config.symbolCount = 9;
    config.matchGroupSize = 3;
    config.setsPerSymbol = 2;
    config.symbols = {"star_rounded", "favorite_rounded", "diamond_rounded", "bolt_rounded", "eco_rounded",
                      "pets_rounded", "cake_rounded",     "cookie_rounded",  "public_rounded"};
    config.palette = {0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                      0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFFF97316};
    return config;
}

// The session is seeded before the scene is built, so the board, and with it which tiles the scan
// below picks, is the same on every run.
void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("triple_tile_bench"));
    setup.seed(20261216);
    bench::ViewScene<TripleTileView> scene(
        size, setup, [](GameSessionController* session, FrameTicker*) { return new TripleTileView(session, record()); });
    // The scan walks the 54 tiles in board order and taps only those showing symbol 0 or 4,
    // stopping once five have been taken.
    for (int i = 0, taken = 0; i < 54 && taken < 5; ++i) {
        const int symbol = scene.view().engine().board()[static_cast<std::size_t>(i)];
        if (symbol == 0 || symbol == 4) {
            scene.view().handleTap(i);
            ++taken;
        }
    }
    scene.settle();
    // This first paint is outside repaintLoop, so filling the caches is never part of the timed
    // repaint.
    scene.paint();  // fills the face caches
    scene.repaintLoop(state);
}

// Both sizes share run; only the size of the view and of its image differs.
void BM_TripleTileViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TripleTileViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_TripleTileViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TripleTileViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
