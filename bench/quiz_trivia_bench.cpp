// 1,000 quiz questions of each topic: right answers to a long quiz, each
// drawing the next question (numeric options, bank entries, colour words).
#include "games/families/word/quiz_trivia_engine.h"

#include <benchmark/benchmark.h>

#include "bench_app.h"

namespace {

using tolvaren::QuizTopic;
using tolvaren::QuizTriviaConfig;
using tolvaren::QuizTriviaEngine;

void BM_QuizTriviaThousandQuestions(benchmark::State& state) {
    tolvaren::bench::themedApplication();
    QuizTriviaConfig config;
    config.topic = static_cast<QuizTopic>(state.range(0));
    config.totalRounds = 1 << 30;
    QuizTriviaEngine engine(config, state.range(1) != 0, 7);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            engine.answer(engine.current().correctIndex);
        }
        benchmark::DoNotOptimize(engine.score());
    }
}
BENCHMARK(BM_QuizTriviaThousandQuestions)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->ArgNames({"topic", "chinese"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
