// One repaint of the jigsaw view at 1280 × 800: the expert 6 × 6 board, every
// slot a block holding its piece of the picture (one selected, some locked),
// and the Preview chip, rendered into an image the size of the view. Also
// the normal 4 × 4 board, the preview and the phone size 390 × 844.
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_view.h"

#include <QPushButton>

#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

// Four pieces brought home, then one slot selected.
void run(benchmark::State& state, QSize size, GameDifficulty difficulty, bool preview = false) {
    const auto beforeView = [difficulty](GameSessionController& session) {
        session.setDifficulty(difficulty);
    };
    bench::ViewScene<JigsawPuzzleView> scene(size, bench::SceneSession(QStringLiteral("jigsaw_puzzle")).before(beforeView));
    JigsawPuzzleView& view = scene.view();
    for (int piece = 0; piece < 4; ++piece) {
        if (view.engine().isLocked(piece)) continue;
        const auto& order = view.engine().order();
        bench::click(view, view.slotRect(piece).center());
        bench::click(view, view.slotRect(static_cast<int>(std::find(order.begin(), order.end(), piece) -
                                                          order.begin())).center());
    }
    bench::click(view, view.slotRect(view.engine().pieceCount() - 1).center());
    if (preview) {
        view.previewChip()->click();
    }
    scene.repaintLoop(state);
}

void BM_JigsawViewRepaint_1280x800_Expert6x6(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert);
}
void BM_JigsawViewRepaint_1280x800_Normal4x4(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_JigsawViewRepaint_1280x800_Preview(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert, true);
}
void BM_JigsawViewRepaint_390x844_Expert6x6(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::expert);
}

BENCHMARK(BM_JigsawViewRepaint_1280x800_Expert6x6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JigsawViewRepaint_1280x800_Normal4x4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JigsawViewRepaint_1280x800_Preview)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JigsawViewRepaint_390x844_Expert6x6)->Unit(benchmark::kMicrosecond);

}  // namespace
