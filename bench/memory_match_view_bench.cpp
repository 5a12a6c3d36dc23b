// One repaint of the memory view at 1280 × 800: the expert 6 × 6 board with
// matched pairs, a waiting mismatch and face-down cards, rendered into an
// image the size of the view. Also the normal 4 × 4 board and the phone size
// 390 × 844.
#include "games/memory_match/ui/memory_match_view.h"

#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

// Half of the pairs found, then a mismatch waiting to turn back.
void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    const auto beforeView = [difficulty](GameSessionController& session) {
        session.setDifficulty(difficulty);
    };
    bench::ViewScene<MemoryMatchView> scene(size, bench::SceneSession(QStringLiteral("memory_match")).before(beforeView));
    MemoryMatchView& view = scene.view();
    std::map<int, std::vector<int>> pairs;
    for (const MemoryCardItem& card : view.engine().cards()) {
        pairs[card.pairValue].push_back(card.id);
    }
    const int found = static_cast<int>(pairs.size()) / 2;
    for (int value = 0; value < found; ++value) {
        bench::click(view, view.cardRect(pairs[value][0]).center());
        bench::click(view, view.cardRect(pairs[value][1]).center());
    }
    bench::click(view, view.cardRect(pairs[found][0]).center());
    bench::click(view, view.cardRect(pairs[found + 1][0]).center());
    scene.repaintLoop(state);
}

void BM_MemoryMatchViewRepaint_1280x800_Expert6x6(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert);
}
void BM_MemoryMatchViewRepaint_1280x800_Normal4x4(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_MemoryMatchViewRepaint_390x844_Expert6x6(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::expert);
}

BENCHMARK(BM_MemoryMatchViewRepaint_1280x800_Expert6x6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryMatchViewRepaint_1280x800_Normal4x4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryMatchViewRepaint_390x844_Expert6x6)->Unit(benchmark::kMicrosecond);

}  // namespace
