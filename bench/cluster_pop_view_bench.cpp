// One repaint of the cluster pop view at 1280 × 800 (and 390 × 844) while cells
// flip (a popped group and the tiles that fell, caught half-way through their
// 200 ms turn), rendered into an image the size of the view; and building the
// family catalog icon at its card size.
#include "bench_view_scene.h"

#include "games/families/casual/cluster_pop_game.h"
#include "games/families/family_game_module.h"

#include <memory>

namespace {

using namespace tolvaren;

ClusterPopConfig record() {
    ClusterPopConfig config;
    config.rows = 9;
    config.cols = 8;
    config.colorCount = 5;
    config.minCluster = 2;
    config.targetScore = 1500;
    config.palette = {0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                      0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFFF97316};
    config.symbols = {"star_rounded", "favorite_rounded", "diamond_rounded", "bolt_rounded", "eco_rounded",
                      "pets_rounded", "cake_rounded",     "cookie_rounded",  "public_rounded"};
    return config;
}

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("cluster_pop_bench"));
    setup.notDaily();
    bench::ViewScene<ClusterPopView> scene(
        size, setup, [](GameSessionController* session, FrameTicker* ticker) {
            return new ClusterPopView(session, record(), nullptr, ticker);
        });
    // Pop the first group found, then stop the flips half-way.
    ClusterPopView& view = scene.view();
    const ClusterPopEngine& engine = view.engine();
    for (int r = 0; r < engine.config().rows; ++r) {
        for (int c = 0; c < engine.config().cols; ++c) {
            if (engine.findCluster(r, c).size() >= 2) {
                view.handleTap(r, c);
                r = engine.config().rows;
                break;
            }
        }
    }
    scene.ticker().tick();
    scene.advance(100);
    scene.paint();  // fills the tile caches
    if (!view.board()->isFlipping()) {
        state.SkipWithError("no flip in progress");
        return;
    }
    scene.repaintLoop(state);
}

void BM_ClusterPopViewRepaintMidFlip_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_ClusterPopViewRepaintMidFlip_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_ClusterPopViewRepaintMidFlip_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClusterPopViewRepaintMidFlip_390x844)->Unit(benchmark::kMicrosecond);

void BM_FamilyBuildIcon44(benchmark::State& state) {
    bench::themedApplication();
    GameMetadata metadata;
    metadata.id = QStringLiteral("icon_bench");
    FamilyGameModule module(metadata, {}, {QColor(0x63, 0x66, 0xF1), QColor(0x8B, 0x5C, 0xF6)},
                            QStringLiteral("hexagon_rounded"), std::nullopt, {});
    QWidget card;
    for (auto _ : state) {
        std::unique_ptr<QWidget> icon(module.buildIcon(44, &card));
        benchmark::DoNotOptimize(icon.get());
    }
}
BENCHMARK(BM_FamilyBuildIcon44)->Unit(benchmark::kMicrosecond);

}  // namespace
