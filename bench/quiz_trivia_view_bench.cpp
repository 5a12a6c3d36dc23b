// One repaint of the quiz trivia view at 1280 × 800 (a world facts question
// after one right answer), rendered into an image the size of the view.
// Also the phone size 390 × 844.
#include "games/families/word/quiz_trivia_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

class QuizBenchView : public QuizTriviaView {
public:
    explicit QuizBenchView(GameSessionController* session)
        : QuizTriviaView(session, QuizTriviaConfig{QuizTopic::worldTrivia, 8, 0xFF6366F1, "location_city_rounded"}) {}
};

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<QuizBenchView> scene(size, bench::SceneSession(QStringLiteral("world_capitals_quiz")));
    scene.view().answer(scene.view().engine()->current().correctIndex);
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_QuizTriviaViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_QuizTriviaViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_QuizTriviaViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuizTriviaViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
