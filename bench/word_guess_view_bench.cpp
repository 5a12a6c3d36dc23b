// One repaint of the word guess view at 1280 × 800 (and 390 × 844; two marked
// guesses and two typed letters), rendered into an image the size of the view.
#include "games/families/word/word_guess_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

class WordBenchView : public WordGuessView {
public:
    explicit WordBenchView(GameSessionController* session)
        : WordGuessView(session, WordGuessConfig{QStringList{QStringLiteral("EAGLE")}, 6, 0xFF16A34A}) {}
};

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<WordBenchView> scene(size, bench::SceneSession(QStringLiteral("word_guess_5")));
    for (const QString& guess : {QStringLiteral("PAPER"), QStringLiteral("EERIE"), QStringLiteral("AG")}) {
        for (const QChar letter : guess) {
            scene.view().typeLetter(letter);
        }
        scene.view().submitGuess();
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_WordGuessViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_WordGuessViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }
BENCHMARK(BM_WordGuessViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordGuessViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
