// One repaint of the hangman view at 1280 × 800 at six misses (the gallows
// with the whole figure, the word shown after the loss, the keyboard with
// grey keys), rendered into an image the size of the view; also the phone
// size 390 × 844.
#include "games/hangman/ui/hangman_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

// Six misses: the whole figure, every word letter shown and six grey keys.
void run(benchmark::State& state, QSize size) {
    bench::ViewScene<HangmanView> scene(size, bench::SceneSession(QStringLiteral("hangman_classic")));
    HangmanView& view = scene.view();
    const QString secret = view.engine().secret();
    int misses = 0;
    for (char c = 'A'; c <= 'Z' && misses < 6; ++c) {
        if (!secret.contains(QLatin1Char(c))) {
            bench::click(view, view.keyRect(c - 'A').center());
            ++misses;
        }
    }
    scene.repaintLoop(state);
}

void BM_HangmanViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_HangmanViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_HangmanViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HangmanViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
