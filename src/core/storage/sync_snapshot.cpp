/*
 * Exports the local statistics, favourites and achievements as a versioned JSON document, and
 * merges such a document from another device back into the same tables. Export reads the three
 * tables whole through storage_queries and writes each row as an object whose members keep a fixed
 * order. Merge takes a section only when it is an array and reads every entry leniently: ids in
 * their text form, counts clamped to 64 bits, and unparsable unlock times as none. Writes go
 * through the SqlTable descriptors, so each row passes their checks. No transaction is opened
 * here: entries are written one by one, and a thrown type error stops the merge after the earlier
 * entries have already been written.
 */
#include "core/storage/sync_snapshot.h"

#include "core/storage/database_tables.h"
#include "core/storage/iso_date_time.h"
#include "core/storage/sql_connection.h"
#include "core/storage/storage_queries.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tolvaren {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// These are the limits that counts from the snapshot are clamped to.
constexpr auto kMaxInt = std::numeric_limits<std::int64_t>::max();
constexpr auto kMinInt = std::numeric_limits<std::int64_t>::min();

// Text that came from outside may be invalid UTF-8; such bytes become U+FFFD
// so that the stored text can always be exported again.
std::string validUtf8(const std::string& text) {
    // fromRawData wraps the string's bytes without copying them; text outlives bytes for the whole
    // call.
    const QByteArray bytes = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    // Decoding turns each invalid sequence into U+FFFD, so the re-encoded bytes match the input
    // only when nothing was replaced.
    const QString decoded = QString::fromUtf8(bytes);
    const QByteArray encoded = decoded.toUtf8();
    if (encoded == bytes) {
        // Already valid: the input is returned as it stands.
        return text;
    }
    return encoded.toStdString();
}

// The text form of a JSON value: a text as it stands, a number in decimal,
// anything else as its JSON writing.
std::string textForm(const json& value) {
    // A JSON string is taken without its quotes.
    if (value.is_string()) {
        return validUtf8(value.get<std::string>());
    }
    // The output is compact, with non-ASCII left as it is and invalid UTF-8 replaced instead of
    // throwing; e.g. 42 gives "42", true gives "true", and [1,2] gives "[1,2]".
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The text form of member `key`, or none when it is absent or null.
std::optional<std::string> memberText(const json& object, const char* key) {
    const auto found = object.find(key);
    // A null member counts as absent, so "game_id": null reads as none rather than the text
    // "null".
    if (found == object.end() || found->is_null()) {
        return std::nullopt;
    }
    return textForm(*found);
}

// The id of a section entry: the text form of member `key`; none when the
// entry is not an object or the id is absent, null or empty.
std::optional<std::string> entryId(const json& entry, const char* key) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    auto id = memberText(entry, key);
    // An empty id is treated as no id, so {"game_id": ""} is skipped, while a numeric 0 becomes
    // "0" and is kept.
    if (!id || id->empty()) {
        return std::nullopt;
    }
    return id;
}

std::int64_t clampToInt64(double number) {
    // NaN has no integer value and is read as 0.
    if (std::isnan(number)) {
        return 0;
    }
    // 2^63 is exactly representable; every double below it converts safely.
    if (number >= 9223372036854775808.0) {
        return kMaxInt;
    }
    // Since -2^63 is exactly kMinInt, this bound includes it; -infinity also lands here. Values
    // between the bounds are truncated toward zero, e.g. -2.7 gives -2.
    if (number <= -9223372036854775808.0) {
        return kMinInt;
    }
    return static_cast<std::int64_t>(number);
}

// Member `key` read as a count: absent or null gives `fallback`; a number
// gives its integer part, held within the 64-bit range; any other type is a
// type error.
std::int64_t readCount(const json& object, const char* key, std::int64_t fallback) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return fallback;
    }
    // Non-negative integers are held as unsigned, so a value such as 18446744073709551615 must be
    // clamped to kMaxInt here.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(kMaxInt) ? kMaxInt : static_cast<std::int64_t>(value);
    }
    // Negative integers arrive here as signed values and fit as they are.
    if (found->is_number_integer()) {
        return found->get<std::int64_t>();
    }
    if (found->is_number_float()) {
        return clampToInt64(found->get<double>());
    }
    // Strings, booleans, objects and arrays are rejected; e.g. "play_count": "5" throws and ends
    // the whole merge.
    throw StorageError(StorageError::Kind::typeError,
                       std::string("sync snapshot: \"") + key + "\" is a " + found->type_name() +
                           ", not a number");
}

std::optional<std::int64_t> parseUnlockTime(const json& entry) {
    // An absent, null or unparsable unlock time reads as none rather than as an error; a
    // non-string value is handed to the parser in its text form.
    const auto text = memberText(entry, "unlocked_at");
    if (!text) {
        return std::nullopt;
    }
    const auto time = iso_date_time::parse(*text);
    if (!time) {
        return std::nullopt;
    }
    // The parsed time is converted to whole epoch seconds, the unit the time columns store.
    return storage_queries::toEpochSeconds(*time);
}

// An empty optional is written as SQL NULL.
SqlValue optionalValue(const std::optional<std::int64_t>& value) {
    return value ? SqlValue(*value) : SqlValue(nullptr);
}

SqlValue optionalValue(const std::optional<std::string>& value) {
    return value ? SqlValue(*value) : SqlValue(nullptr);
}

void mergeStats(SqlConnection& connection, const json& stats, std::int64_t now) {
    const auto& table = database_tables::gameStats();
    for (const auto& entry : stats) {
        // Entries that are not objects, or that lack a usable id, are skipped without error.
        const auto gameId = entryId(entry, "game_id");
        if (!gameId) {
            continue;
        }
        // Missing counters default to 0, which can never raise a local counter under the max rule
        // below.
        const auto playCount = readCount(entry, "play_count", 0);
        const auto winCount = readCount(entry, "win_count", 0);
        const auto bestScore = readCount(entry, "best_score", 0);
        const auto totalDurationMs = readCount(entry, "total_duration_ms", 0);
        // The local row is looked up per entry, so a game id repeated in the snapshot merges
        // against the row written by its earlier entry.
        const auto local = connection.queryOne("SELECT * FROM \"game_stats\" WHERE \"game_id\" = ?", {*gameId});
        if (!local) {
            // For a game not yet stored, the incoming counters are taken as they stand, and
            // last_played_at is the merge time because the snapshot carries no play time.
            table.insert(connection, {{"game_id", *gameId},
                                      {"play_count", playCount},
                                      {"win_count", winCount},
                                      {"best_score", bestScore},
                                      {"total_duration_ms", totalDurationMs},
                                      {"last_played_at", now}});
            continue;
        }
        // Each counter keeps the larger value: a local play_count of 5 against an incoming 3 stays
        // 5, and against 8 becomes 8. last_played_at is not listed, so it keeps its local value.
        const auto stored = storage_queries::readGameStat(*local);
        table.update(connection,
                     {{"play_count", std::max(stored.playCount, playCount)},
                      {"win_count", std::max(stored.winCount, winCount)},
                      {"best_score", std::max(stored.bestScore, bestScore)},
                      {"total_duration_ms", std::max(stored.totalDurationMs, totalDurationMs)}},
                     {{"game_id", *gameId}});
    }
}

void mergeFavorites(SqlConnection& connection, const json& favorites, std::int64_t now) {
    for (const auto& entry : favorites) {
        // Null entries are skipped; any other value becomes its text form, so the number 7 becomes
        // the id "7".
        if (entry.is_null()) {
            continue;
        }
        const auto gameId = textForm(entry);
        if (gameId.empty()) {
            continue;
        }
        // OR IGNORE keeps an existing favourite with its original created_at, so repeated ids add
        // only one row.
        database_tables::favorites().insert(connection, {{"game_id", gameId}, {"created_at", now}},
                                            SqlConflict::ignore);
    }
}

void mergeAchievements(SqlConnection& connection, const json& achievements) {
    for (const auto& entry : achievements) {
        const auto achievementId = entryId(entry, "achievement_id");
        if (!achievementId) {
            continue;
        }
        // A missing target defaults to 1. Target and game_id always come from the snapshot entry,
        // even when a local row exists.
        auto progress = readCount(entry, "progress", 0);
        const auto target = readCount(entry, "target", 1);
        auto unlockedAt = parseUnlockTime(entry);
        const auto local = connection.queryOne(
            "SELECT * FROM \"achievements\" WHERE \"achievement_id\" = ?", {*achievementId});
        if (local) {
            const auto stored = storage_queries::readAchievement(*local);
            progress = std::max(stored.progress, progress);
            // A local unlock time, when set, replaces the incoming one, so a merge never clears or
            // moves an existing unlock.
            if (stored.unlockedAt) {
                unlockedAt = stored.unlockedAt->time_since_epoch().count();
            }
        }
        // updateOnKey inserts a new id or updates every listed column of the existing row, so a
        // missing game_id in the entry overwrites the local one with NULL.
        database_tables::achievements().insert(connection,
                                               {{"achievement_id", *achievementId},
                                                {"game_id", optionalValue(memberText(entry, "game_id"))},
                                                {"progress", progress},
                                                {"target", target},
                                                {"unlocked_at", optionalValue(unlockedAt)}},
                                               SqlConflict::updateOnKey);
    }
}

}  // namespace

ordered_json SyncSnapshot::exportFrom(SqlConnection& connection, std::chrono::system_clock::time_point now) {
    // Stats are read in table order, and last_played_at is read but not exported.
    const auto stats = storage_queries::allStatsUnordered(connection);
    const auto favorites = storage_queries::favoriteIds(connection);
    const auto achievements = storage_queries::allAchievements(connection);

    ordered_json document = ordered_json::object();
    // ordered_json keeps insertion order, so version and exported_at are written first.
    document["version"] = version;
    document["exported_at"] = iso_date_time::formatUtc(now);
    ordered_json statsArray = ordered_json::array();
    for (const auto& stat : stats) {
        ordered_json item = ordered_json::object();
        item["game_id"] = stat.gameId;
        item["play_count"] = stat.playCount;
        item["win_count"] = stat.winCount;
        item["best_score"] = stat.bestScore;
        item["total_duration_ms"] = stat.totalDurationMs;
        statsArray.push_back(std::move(item));
    }
    document["stats"] = std::move(statsArray);
    // The id vector becomes a JSON array of strings.
    document["favorites"] = favorites;
    ordered_json achievementsArray = ordered_json::array();
    for (const auto& achievement : achievements) {
        ordered_json item = ordered_json::object();
        item["achievement_id"] = achievement.achievementId;
        // A NULL game_id is exported as JSON null, not dropped.
        item["game_id"] = achievement.gameId ? ordered_json(*achievement.gameId) : ordered_json(nullptr);
        item["progress"] = achievement.progress;
        item["target"] = achievement.target;
        // A stored time the text form cannot hold is exported as none.
        const auto unlockedAt = achievement.unlockedAt
                                    ? iso_date_time::formatUtcSeconds(achievement.unlockedAt->time_since_epoch().count())
                                    : std::nullopt;
        item["unlocked_at"] = unlockedAt ? ordered_json(*unlockedAt) : ordered_json(nullptr);
        achievementsArray.push_back(std::move(item));
    }
    document["achievements"] = std::move(achievementsArray);
    return document;
}

void SyncSnapshot::mergeInto(SqlConnection& connection, const json& snapshot,
                             std::chrono::system_clock::time_point now) {
    // A snapshot that is not an object is ignored without error.
    if (!snapshot.is_object()) {
        return;
    }
    // One timestamp is used for every row that this merge creates.
    const auto nowSeconds = storage_queries::toEpochSeconds(now);
    // Returns null for a member that is absent or not an array, so e.g. "stats": {} skips the
    // stats section.
    const auto section = [&](const char* key) -> const json* {
        const auto found = snapshot.find(key);
        return found != snapshot.end() && found->is_array() ? &*found : nullptr;
    };
    // Sections are merged in the order stats, favourites, achievements; a type error in stats
    // stops the merge before the favourites.
    if (const auto* stats = section("stats")) {
        mergeStats(connection, *stats, nowSeconds);
    }
    if (const auto* favorites = section("favorites")) {
        mergeFavorites(connection, *favorites, nowSeconds);
    }
    if (const auto* achievements = section("achievements")) {
        mergeAchievements(connection, *achievements);
    }
}

}  // namespace tolvaren
