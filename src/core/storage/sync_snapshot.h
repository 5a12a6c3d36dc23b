#pragma once

#include <nlohmann/json.hpp>

#include <chrono>

namespace tolvaren {

class SqlConnection;

// The sync snapshot: the JSON document (version 1) in which one device hands
// its statistics, favourites and achievements to another. Both functions run
// on the database worker inside the caller's job.
class SyncSnapshot {
public:
    static constexpr int version = 1;

    // Reads game_stats, favorites and achievements and builds the document
    // with its members in their fixed order.
    static nlohmann::ordered_json exportFrom(SqlConnection& connection,
                                             std::chrono::system_clock::time_point now);

    // Folds `snapshot` into the local tables: statistics take the larger of
    // each counter, favourites are added, achievements keep the larger
    // progress and the local unlock time when set. Sections that are not
    // arrays, entries that are not objects and entries without an id are
    // skipped; a count of a non-numeric type throws StorageError
    // (Kind::typeError). Numbers beyond the 64-bit range are held at its limits.
    static void mergeInto(SqlConnection& connection, const nlohmann::json& snapshot,
                          std::chrono::system_clock::time_point now);
};

}  // namespace tolvaren
