// Cloud sync work on this side of the network:
// - ParseDownload/250: parsing the reply of a full catalogue's snapshot
//   (250 statistics rows, 250 favourites, 8 achievements).
// - ParseDownload/cap: parsing a 4 MiB reply (the size cap), the worst case.
// - MergeSnapshot: merging that 250-row snapshot into a database that already
//   holds it (every row is read and updated), from the call to completion.
#include "core/cloud/http_cloud_sync_service.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

json fullSnapshot() {
    json stats = json::array();
    json favorites = json::array();
    for (int i = 0; i < 250; ++i) {
        const std::string id = "game_" + std::to_string(i);
        stats.push_back({{"game_id", id},
                         {"play_count", 100 + i},
                         {"win_count", 50 + i},
                         {"best_score", 1000 * i},
                         {"total_duration_ms", 3'600'000 + i}});
        favorites.push_back(id);
    }
    json achievements = json::array();
    for (int i = 0; i < 8; ++i) {
        achievements.push_back({{"achievement_id", "achievement_" + std::to_string(i)},
                                {"game_id", nullptr},
                                {"progress", i},
                                {"target", 10},
                                {"unlocked_at", "2024-05-06T12:34:56.000Z"}});
    }
    return {{"version", 1},
            {"exported_at", "2024-05-06T12:34:56.789000Z"},
            {"stats", stats},
            {"favorites", favorites},
            {"achievements", achievements}};
}

void ParseDownload(benchmark::State& state) {
    QByteArray body = QByteArray::fromStdString(json{{"snapshot", fullSnapshot()}}.dump());
    if (state.range(0) == 1) {
        // Repeat the statistics until the reply reaches the cap.
        json padded = fullSnapshot();
        const json row = padded["stats"][0];
        const auto rowBytes = row.dump().size() + 1;
        const auto base = json{{"snapshot", padded}}.dump().size();
        const auto rows = (tolvaren::HttpCloudSyncService::maxResponseBytes - base) / rowBytes;
        for (std::size_t i = 0; i < static_cast<std::size_t>(rows); ++i) {
            padded["stats"].push_back(row);
        }
        body = QByteArray::fromStdString(json{{"snapshot", padded}}.dump());
    }
    for (auto _ : state) {
        auto document = tolvaren::HttpCloudSyncService::parseDownload(body);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * body.size());
    state.counters["reply_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(ParseDownload)->Arg(0)->Arg(1)->ArgName("at_cap")->Unit(benchmark::kMillisecond);

void MergeSnapshot(benchmark::State& state) {
    QTemporaryDir folder;
    tolvaren::AppDatabase database(folder.path());
    tolvaren::GameStorage storage(database);
    const json snapshot = fullSnapshot();
    storage.mergeSyncSnapshot(snapshot).wait();
    for (auto _ : state) {
        storage.mergeSyncSnapshot(snapshot).wait();
    }
}
BENCHMARK(MergeSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
