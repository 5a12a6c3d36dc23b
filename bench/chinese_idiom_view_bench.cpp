// One repaint of the Chinese word-game view at 1280 × 800 (three chips, the
// framed question panel with its CJK caption and prompt, four option
// blocks) after a right and a wrong answer, rendered into an image the size
// of the view; one case per mode, and the phone size 390 × 844.
#include "games/chinese_idiom/chinese_idiom_module.h"
#include "games/chinese_idiom/ui/chinese_idiom_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, const ChineseIdiomModule& module, QSize size) {
    bench::ViewScene<ChineseIdiomView> scene(
        size, bench::SceneSession(module.metadata().id), [&module](GameSessionController* session, FrameTicker*) {
            return new ChineseIdiomView(session, module.mode(), module.gradientColors()[0]);
        });
    ChineseIdiomView& view = scene.view();
    ChineseOptionList& options = *view.options();
    bench::click(options, options.optionRect(view.engine().current().answerIndex).center());
    bench::click(options, options.optionRect((view.engine().current().answerIndex + 1) % 4).center());
    scene.repaintLoop(state);
}

void BM_IdiomChainViewRepaint_1280x800(benchmark::State& state) {
    run(state, ChineseIdiomModule::idiomChain(), QSize(1280, 800));
}
void BM_IdiomGuessViewRepaint_1280x800(benchmark::State& state) {
    run(state, ChineseIdiomModule::idiomGuess(), QSize(1280, 800));
}
void BM_PoetryFillViewRepaint_1280x800(benchmark::State& state) {
    run(state, ChineseIdiomModule::poetryFill(), QSize(1280, 800));
}
void BM_PoetryFillViewRepaint_390x844(benchmark::State& state) {
    run(state, ChineseIdiomModule::poetryFill(), QSize(390, 844));
}

BENCHMARK(BM_IdiomChainViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdiomGuessViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoetryFillViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoetryFillViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
