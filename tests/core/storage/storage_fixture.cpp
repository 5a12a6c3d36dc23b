/*
 * Implements the StorageFixture helpers: reopen builds an AppDatabase on the fixture's folder and
 * a GameStorage whose clock reads nowMicros_, while rows, scalar and exec run SQL through the
 * database's run call and block on wait(), so each test step sees the finished result. match fills
 * a MatchResult for the storage under test.
 */
#include "core/storage/storage_fixture.h"

#include <type_traits>
#include <variant>

namespace tolvaren::testing {

StorageFixture::StorageFixture() { reopen(); }

void StorageFixture::reopen() {
    // The storage is dropped before the database it holds a reference to, and the old database is
    // closed before a new one opens on the same folder.
    storage_.reset();
    database_.reset();
    database_ = std::make_unique<AppDatabase>(folder_.path());
    // The clock lambda reads nowMicros_ on each call, so setNowMillis and setNowMicros take effect
    // without reopening.
    storage_ = std::make_unique<GameStorage>(*database_, [this] {
        return std::chrono::system_clock::time_point(std::chrono::microseconds(nowMicros_));
    });
}

std::vector<std::vector<std::string>> StorageFixture::rows(const std::string& sql) {
    return database_
        ->run<std::vector<std::vector<std::string>>>([sql](SqlConnection& connection) {
            std::vector<std::vector<std::string>> result;
            for (const auto& row : connection.query(sql)) {
                std::vector<std::string> cells;
                for (std::size_t i = 0; i < row.size(); ++i) {
                    // Each cell is a variant: NULL becomes the text NULL, text is kept as is, and
                    // numbers go through std::to_string.
                    cells.push_back(std::visit(
                        [](const auto& value) -> std::string {
                            using V = std::decay_t<decltype(value)>;
                            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                                return "NULL";
                            } else if constexpr (std::is_same_v<V, std::string>) {
                                return value;
                            } else {
                                return std::to_string(value);
                            }
                        },
                        row.at(i)));
                }
                result.push_back(std::move(cells));
            }
            return result;
        })
        .wait();
}

std::int64_t StorageFixture::scalar(const std::string& sql) {
    return database_
        ->run<std::int64_t>([sql](SqlConnection& connection) {
            // The query must name its column value; a query with no row raises a sqlite
            // StorageError that names the SQL instead of returning a default.
            const auto row = connection.queryOne(sql);
            if (!row) {
                throw StorageError(StorageError::Kind::sqlite, "no row for " + sql);
            }
            return row->integer("value");
        })
        .wait();
}

void StorageFixture::exec(const std::string& sql) {
    database_->run<void>([sql](SqlConnection& connection) { connection.execute(sql); }).wait();
}

// Difficulty is always normal; gameId, score, result and durationMs come from the caller.
GameStorage::MatchResult StorageFixture::match(const std::string& gameId, std::int64_t score,
                                               const std::string& result, std::int64_t durationMs) const {
    return GameStorage::MatchResult{.gameId = gameId,
                                    .difficulty = GameDifficulty::normal,
                                    .score = score,
                                    .durationMs = durationMs,
                                    .result = result};
}

}  // namespace tolvaren::testing
