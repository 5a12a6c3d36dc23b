/*
 * Declares the seven application tables as SqlTable descriptions, each built once in a
 * function-local static and returned by reference. Columns are listed in the field order of the
 * row structs in database_rows.h, and the primary key columns follow as the last argument.
 * allSchemaEntities gives the order in which AppDatabase::migrate creates them on a new file.
 */
#include "core/storage/database_tables.h"

namespace tolvaren::database_tables {

namespace {

// The current time in whole seconds since the epoch, as a column default.
constexpr std::string_view kNow = "(CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))";

}  // namespace

// Timestamp columns default to kNow, the current Unix time in whole seconds, which is the unit
// StoredTime uses. A save inserted without updated_at therefore gets its write time. The game_id
// key allows one save per game.
const SqlTable& gameSaves() {
    static const SqlTable table("game_saves",
                                {
                                    {"game_id", SqlType::text},
                                    {"difficulty", SqlType::text},
                                    {"mode", SqlType::text},
                                    {"payload_json", SqlType::text},
                                    {"updated_at", SqlType::dateTime, false, kNow},
                                },
                                {"game_id"});
    return table;
}

const SqlTable& gameRecords() {
    // id alone carries an inline PRIMARY KEY AUTOINCREMENT clause, so each finished match gets a
    // new rowid that SQLite does not reuse; played_at defaults to the write time.
    static const SqlTable table("game_records",
                                {
                                    {"id", SqlType::integer, false, {}, "PRIMARY KEY AUTOINCREMENT", true},
                                    {"game_id", SqlType::text},
                                    {"difficulty", SqlType::text},
                                    {"mode", SqlType::text},
                                    {"score", SqlType::integer},
                                    {"duration_ms", SqlType::integer},
                                    {"result", SqlType::text},
                                    {"played_at", SqlType::dateTime, false, kNow},
                                },
                                {"id"});
    return table;
}

const SqlTable& gameStats() {
    // The counters default to 0. The columns given true as their third field are exactly those
    // whose row fields are std::optional, here last_played_at, so true marks a column that may
    // hold NULL.
    static const SqlTable table("game_stats",
                                {
                                    {"game_id", SqlType::text},
                                    {"play_count", SqlType::integer, false, "0"},
                                    {"win_count", SqlType::integer, false, "0"},
                                    {"best_score", SqlType::integer, false, "0"},
                                    {"total_duration_ms", SqlType::integer, false, "0"},
                                    {"last_played_at", SqlType::dateTime, true},
                                },
                                {"game_id"});
    return table;
}

const SqlTable& favorites() {
    static const SqlTable table("favorites",
                                {
                                    {"game_id", SqlType::text},
                                    {"created_at", SqlType::dateTime, false, kNow},
                                },
                                {"game_id"});
    return table;
}

const SqlTable& achievements() {
    // game_id may be NULL for achievements not tied to a game, and unlocked_at stays NULL until
    // AchievementEvaluator unlocks the row. target has no default.
    static const SqlTable table("achievements",
                                {
                                    {"achievement_id", SqlType::text},
                                    {"game_id", SqlType::text, true},
                                    {"progress", SqlType::integer, false, "0"},
                                    {"target", SqlType::integer},
                                    {"unlocked_at", SqlType::dateTime, true},
                                },
                                {"achievement_id"});
    return table;
}

const SqlTable& dailyChallenges() {
    // completed is a boolean column limited by a CHECK to 0 or 1, so SQLite rejects any other
    // integer on write.
    static const SqlTable table("daily_challenges",
                                {
                                    {"date_key", SqlType::text},
                                    {"game_id", SqlType::text},
                                    {"seed", SqlType::integer},
                                    {"completed", SqlType::boolean, false, "0",
                                     "CHECK (\"completed\" IN (0, 1))"},
                                    {"best_score", SqlType::integer, false, "0"},
                                    {"completed_at", SqlType::dateTime, true},
                                },
                                {"date_key"});
    return table;
}

const SqlTable& gameLevelProgress() {
    // The composite key (game_id, level) allows one row per level of each game, and stars defaults
    // to 1. This is the table that migrate adds to a version 1 file.
    static const SqlTable table("game_level_progress",
                                {
                                    {"game_id", SqlType::text},
                                    {"level", SqlType::integer},
                                    {"stars", SqlType::integer, false, "1"},
                                    {"best_score", SqlType::integer, false, "0"},
                                    {"completed_at", SqlType::dateTime, false, kNow},
                                },
                                {"game_id", "level"});
    return table;
}

// The pointers refer to the statics above and stay valid for the life of the process.
const std::vector<const SqlTable*>& allSchemaEntities() {
    static const std::vector<const SqlTable*> tables = {
        &gameSaves(), &gameRecords(), &gameStats(), &favorites(),
        &achievements(), &dailyChallenges(), &gameLevelProgress(),
    };
    return tables;
}

}  // namespace tolvaren::database_tables
