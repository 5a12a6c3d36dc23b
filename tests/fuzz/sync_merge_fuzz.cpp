// A downloaded sync document, read as the cloud sync service reads it and
// merged into a fresh database.
//
// Holds for every input: nothing crashes; a refused document changes nothing
// stored; merging the same document a second time changes nothing; what the
// database then exports merges into another fresh database and exports again
// the same statistics, favourites and achievements.

#include "core/cloud/http_cloud_sync_service.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "fuzz/fuzz_target.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include <nlohmann/json.hpp>

namespace tolvaren::fuzz {
namespace {

// One document already stored before the merge, so that the merge meets
// local rows of every table.
constexpr const char* kLocalState = R"({"version":1,
  "stats":[{"game_id":"game_2048","play_count":3,"win_count":1,"best_score":2048,"total_duration_ms":60000}],
  "favorites":["sudoku"],
  "achievements":[{"achievement_id":"first_game","game_id":null,"progress":1,"target":1,
                   "unlocked_at":"2024-05-06T12:34:56.000Z"}]})";

std::chrono::system_clock::time_point fixedNow() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1'714'998'896));
}

struct Database {
    QTemporaryDir folder;
    std::unique_ptr<AppDatabase> database = std::make_unique<AppDatabase>(folder.path());
    GameStorage storage{*database, fixedNow};
};

nlohmann::ordered_json storedState(GameStorage& storage) {
    auto document = storage.exportSyncSnapshot().wait();
    document.erase("exported_at");
    return document;
}

// Merges and reports whether the merge went through whole; a merge that
// stops part-way keeps what it merged, as the sync service expects.
bool merge(GameStorage& storage, const nlohmann::json& document) {
    return storage.mergeSyncSnapshot(document).waitForResult().ok();
}

}  // namespace
}  // namespace tolvaren::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "sync_merge_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvaren;
    using namespace tolvaren::fuzz;
    const auto body = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto document = HttpCloudSyncService::parseDownload(body);

    Database local;
    FUZZ_CHECK(merge(local.storage, nlohmann::json::parse(kLocalState)));
    const auto before = storedState(local.storage);
    if (!document) {
        FUZZ_CHECK(storedState(local.storage) == before);
        return 0;
    }
    const bool whole = merge(local.storage, *document);
    const auto once = storedState(local.storage);
    if (whole) {
        FUZZ_CHECK(merge(local.storage, *document));
        FUZZ_CHECK(storedState(local.storage) == once);
    }

    // What this device uploads is what another device takes.
    Database other;
    const auto uploaded = local.storage.exportSyncSnapshot().wait();
    const auto reread = HttpCloudSyncService::parseDownload(QByteArray::fromStdString(uploaded.dump()));
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(merge(other.storage, *reread));
    FUZZ_CHECK(storedState(other.storage) == once);
    return 0;
}
