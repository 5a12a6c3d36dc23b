// Storage latencies on a real file with SQLite's default rollback journal and
// full synchronous commits (no pragmas):
// - RecordMatchResult: from the call to the completion of one recorded match
//   (record and statistics in one transaction, then the achievement
//   evaluation), one match at a time.
// - AllStatsRequery: the query of the all-statistics watch over 250 games,
//   run on the worker (query_ms) and as a round trip from the caller (round trip
//   = the benchmark's own time).
// The counters give the median and the 90th percentile of the single calls.
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/storage/storage_queries.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void reportPercentiles(benchmark::State& state, std::vector<double> millis, const std::string& prefix) {
    if (millis.empty()) {
        return;
    }
    std::sort(millis.begin(), millis.end());
    state.counters[prefix + "median_ms"] = millis[millis.size() / 2];
    state.counters[prefix + "p90_ms"] = millis[millis.size() * 9 / 10];
}

void RecordMatchResult(benchmark::State& state) {
    QTemporaryDir folder;
    tolvaren::AppDatabase database(folder.path());
    tolvaren::GameStorage storage(database);
    storage.getStats("warm_up").wait();  // opens and creates the file
    std::vector<double> millis;
    std::int64_t sequence = 0;
    for (auto _ : state) {
        ++sequence;
        const auto start = Clock::now();
        storage
            .recordMatchResult({.gameId = "game_" + std::to_string(sequence % 250),
                                .difficulty = tolvaren::GameDifficulty::normal,
                                .score = sequence,
                                .durationMs = 1000,
                                .result = sequence % 2 == 0 ? "won" : "lost"})
            .wait();
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    reportPercentiles(state, std::move(millis), "");
}
BENCHMARK(RecordMatchResult)->Unit(benchmark::kMillisecond)->Iterations(400)->UseRealTime();

void AllStatsRequery(benchmark::State& state) {
    QTemporaryDir folder;
    tolvaren::AppDatabase database(folder.path());
    database
        .run<void>([](tolvaren::SqlConnection& connection) {
            connection.transaction([&] {
                for (int i = 0; i < 250; ++i) {
                    connection.execute(
                        "INSERT INTO game_stats (game_id, play_count, win_count, best_score, total_duration_ms, "
                        "last_played_at) VALUES (?, ?, ?, ?, ?, ?)",
                        {"game_" + std::to_string(i), std::int64_t{i + 1}, std::int64_t{i / 2},
                         std::int64_t{i * 100}, std::int64_t{i * 60000}, std::int64_t{1'700'000'000 + i * 37 % 250}});
                }
            });
        })
        .wait();
    std::vector<double> queryMillis;
    for (auto _ : state) {
        const auto stats = database
                               .run<std::vector<tolvaren::GameStat>>([&](tolvaren::SqlConnection& connection) {
                                   const auto start = Clock::now();
                                   auto result = tolvaren::storage_queries::allStats(connection);
                                   queryMillis.push_back(
                                       std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                                   return result;
                               })
                               .wait();
        if (stats.size() != 250) {
            state.SkipWithError("expected 250 rows");
            break;
        }
        benchmark::DoNotOptimize(stats.data());
    }
    reportPercentiles(state, std::move(queryMillis), "query_");
}
BENCHMARK(AllStatsRequery)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
