/*
 * Exercises GameStorage's sync snapshot: exportSyncSnapshot writes a version, the export time and
 * the stats, favorites and achievements tables as JSON, and mergeSyncSnapshot folds such a
 * document into those tables. Tests seed rows with raw SQL through the StorageFixture helpers, run
 * the storage call with wait(), then compare table rows as text or the exported JSON. The merge
 * keeps the larger counters and every local row, stamps inserted rows with the fixture's now in
 * seconds, accepts loose shapes and clamps numbers, and stops at the first non-numeric count or
 * database error with earlier entries left written.
 */
#include "core/storage/game_storage.h"
#include "core/storage/iso_date_time.h"
#include "core/storage/storage_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

namespace tolvaren::testing {
namespace {

using nlohmann::json;
using SyncSnapshotTest = StorageFixture;
using Row = std::vector<std::string>;

// Counts past int64 in either direction are expected to be stored as these bounds.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Joins the three tables into one list, each sorted by its id, so two whole states can be compared
// at once.
std::vector<std::vector<std::string>> allRows(StorageFixture& fixture) {
    auto result = fixture.rows("SELECT * FROM game_stats ORDER BY game_id");
    for (auto& row : fixture.rows("SELECT * FROM favorites ORDER BY game_id")) {
        result.push_back(row);
    }
    for (auto& row : fixture.rows("SELECT * FROM achievements ORDER BY achievement_id")) {
        result.push_back(row);
    }
    return result;
}

// With no rows the export still has version 1, the fixture's default now as exported_at, and three
// empty arrays, in that key order.
TEST_F(SyncSnapshotTest, EmptyDatabaseExportsVersionTimeAndEmptyArrays) {
    EXPECT_EQ(storage_->exportSyncSnapshot().wait().dump(),
              R"({"version":1,"exported_at":"2024-05-06T12:34:56.789Z","stats":[],"favorites":[],"achievements":[]})");
}

// The export leaves out last_played_at and favorites' created_at, writes unlocked_at seconds as
// text with .000Z and NULL as JSON null; stats come out here in insertion order, sudoku before
// chess. With a non-zero sub-millisecond now, exported_at carries six fraction digits.
TEST_F(SyncSnapshotTest, ExportWritesTheExactDocument) {
    exec("INSERT INTO game_stats (game_id, play_count, win_count, best_score, total_duration_ms, last_played_at) "
         "VALUES ('sudoku', 3, 2, 900, 120000, 1700000000), ('chess', 1, 0, -5, 7000, NULL)");
    exec("INSERT INTO favorites (game_id, created_at) VALUES ('chess', 5), ('game_2048', 6)");
    exec("INSERT INTO achievements (achievement_id, game_id, progress, target, unlocked_at) VALUES "
         "('first_game', NULL, 4, 1, 1700000001), ('score_2048', 'game_2048', 300, 2048, NULL)");
    setNowMicros(1'714'998'896'789'123);
    EXPECT_EQ(storage_->exportSyncSnapshot().wait().dump(),
              R"({"version":1,"exported_at":"2024-05-06T12:34:56.789123Z",)"
              R"("stats":[{"game_id":"sudoku","play_count":3,"win_count":2,"best_score":900,"total_duration_ms":120000},)"
              R"({"game_id":"chess","play_count":1,"win_count":0,"best_score":-5,"total_duration_ms":7000}],)"
              R"("favorites":["chess","game_2048"],)"
              R"("achievements":[{"achievement_id":"first_game","game_id":null,"progress":4,"target":1,)"
              R"("unlocked_at":"2023-11-14T22:13:21.000Z"},)"
              R"({"achievement_id":"score_2048","game_id":"game_2048","progress":300,"target":2048,"unlocked_at":null}]})");
}

// Shared input: one stats entry, two favorites, and two achievements of which only the first is
// unlocked.
const json kDocument = json::parse(R"({
  "version": 1, "exported_at": "2024-01-01T00:00:00.000Z",
  "stats": [{"game_id": "sudoku", "play_count": 3, "win_count": 1, "best_score": 250, "total_duration_ms": 9000}],
  "favorites": ["chess", "sudoku"],
  "achievements": [
    {"achievement_id": "first_game", "game_id": null, "progress": 3, "target": 1, "unlocked_at": "2023-11-14T22:13:20.000Z"},
    {"achievement_id": "ten_games", "game_id": null, "progress": 3, "target": 10, "unlocked_at": null}
  ]})");

// Into an empty database every entry is inserted as given; last_played_at and favorites'
// created_at take now in seconds because the document has no such field, and the unlock text
// becomes 1700000000.
TEST_F(SyncSnapshotTest, MergeIntoEmptyDatabaseTakesTheDocument) {
    storage_->mergeSyncSnapshot(kDocument).wait();
    const auto now = std::to_string(nowSeconds());
    EXPECT_EQ(allRows(*this), (std::vector<Row>{
                                  {"sudoku", "3", "1", "250", "9000", now},
                                  {"chess", now},
                                  {"sudoku", now},
                                  {"first_game", "NULL", "3", "1", "1700000000"},
                                  {"ten_games", "NULL", "3", "10", "NULL"},
                              }));
}

// Each watch must first have a value and then, without being re-created, reflect the merged rows.
TEST_F(SyncSnapshotTest, WatchesFollowAMerge) {
    auto stats = storage_->watchAllStats();
    auto favorites = storage_->watchFavoriteIds();
    auto achievements = storage_->watchAchievements();
    ASSERT_TRUE(waitUntil([&] { return stats->hasValue() && favorites->hasValue() && achievements->hasValue(); }));
    storage_->mergeSyncSnapshot(kDocument).wait();
    ASSERT_TRUE(waitUntil([&] {
        return stats->value().size() == 1 && favorites->value().size() == 2 && achievements->value().size() == 2;
    }));
    EXPECT_EQ(stats->value()[0].bestScore, 250);
}

// A second merge one day later must leave every row equal, including the times the first merge
// set, so merging into existing rows keeps their times.
TEST_F(SyncSnapshotTest, MergingTwiceChangesNothing) {
    storage_->mergeSyncSnapshot(kDocument).wait();
    const auto first = allRows(*this);
    setNowMillis(kDefaultNowMillis + 86'400'000);
    storage_->mergeSyncSnapshot(kDocument).wait();
    EXPECT_EQ(allRows(*this), first);
}

// Each field takes its own maximum: play_count keeps the local 5 over 3, win_count and best_score
// take the document's 1 and 250, total_duration_ms keeps 20000, and last_played_at stays 42. A
// local favorite missing from the document remains.
TEST_F(SyncSnapshotTest, MergeTakesTheLargerOfEachCounterAndKeepsLocalRows) {
    exec("INSERT INTO game_stats VALUES ('sudoku', 5, 0, 100, 20000, 42)");
    exec("INSERT INTO favorites VALUES ('minesweeper', 1)");
    storage_->mergeSyncSnapshot(kDocument).wait();
    EXPECT_EQ(rows("SELECT * FROM game_stats"), (std::vector<Row>{{"sudoku", "5", "1", "250", "20000", "42"}}));
    EXPECT_EQ(rows("SELECT game_id FROM favorites ORDER BY game_id"),
              (std::vector<Row>{{"chess"}, {"minesweeper"}, {"sudoku"}}));
}

// An achievement locked here takes the document's unlock time, and one unlocked only here keeps
// its own; progress keeps the larger local values 9 and 12.
TEST_F(SyncSnapshotTest, MergeOfUnlockTimes) {
    exec("INSERT INTO achievements VALUES ('first_game', NULL, 9, 1, NULL)");  // locked here
    exec("INSERT INTO achievements VALUES ('ten_games', NULL, 12, 10, 1600000000)");  // unlocked here
    storage_->mergeSyncSnapshot(kDocument).wait();
    EXPECT_EQ(rows("SELECT * FROM achievements ORDER BY achievement_id"),
              (std::vector<Row>{{"first_game", "NULL", "9", "1", "1700000000"},
                                {"ten_games", "NULL", "12", "10", "1600000000"}}));
}

// Fractions truncate toward zero, 7.9 to 7 and -2.5 to -2; magnitudes past int64 clamp to kMax or
// kMin; null or missing counts become 0 and a missing target becomes 1. Unlock text is read by
// parse, so a date alone means local midnight, while unparsable text and a bare number give none.
TEST_F(SyncSnapshotTest, CountsAndTimesOfEveryForm) {
    const auto document = json::parse(R"({
      "stats": [{"game_id": "a", "play_count": 7.9, "win_count": -2.5, "best_score": 1e300,
                 "total_duration_ms": -1e300},
                {"game_id": "b", "play_count": 18446744073709551615, "win_count": 99999999999999999999999,
                 "best_score": -9223372036854775808, "total_duration_ms": null},
                {"game_id": "c"}],
      "achievements": [
        {"achievement_id": "w", "unlocked_at": "a word"},
        {"achievement_id": "d", "unlocked_at": "2023-11-14"},
        {"achievement_id": "s", "unlocked_at": "2023-11-14 22:13:20.123456789Z"},
        {"achievement_id": "o", "unlocked_at": "2023-11-15T00:13:20+02:00", "progress": 5, "target": 0},
        {"achievement_id": "n", "unlocked_at": 1700000000}
      ]})");
    storage_->mergeSyncSnapshot(document).wait();
    const auto now = std::to_string(nowSeconds());
    EXPECT_EQ(rows("SELECT * FROM game_stats ORDER BY game_id"),
              (std::vector<Row>{{"a", "7", "-2", std::to_string(kMax), std::to_string(kMin), now},
                                {"b", std::to_string(kMax), std::to_string(kMax), std::to_string(kMin), "0", now},
                                {"c", "0", "0", "0", "0", now}}));
    // Local midnight depends on the machine's zone, so the expected seconds come from QDateTime.
    const auto dateAlone = QDateTime(QDate(2023, 11, 14), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    // Ordering by rowid follows the order of the achievements array.
    EXPECT_EQ(rows("SELECT achievement_id, progress, target, unlocked_at FROM achievements ORDER BY rowid"),
              (std::vector<Row>{{"w", "0", "1", "NULL"},
                                {"d", "0", "1", std::to_string(dateAlone)},
                                {"s", "0", "1", "1700000000"},
                                {"o", "5", "0", "1700000000"},
                                {"n", "0", "1", "NULL"}}));
}

// Unlock times keep their instant through merge, storage and export over the
// whole range of the text form; anything it cannot hold is none.
TEST_F(SyncSnapshotTest, UnlockTimesOverTheWholeRangeOfTheTextForm) {
    struct Case {
        const char* text;
        const char* exported;  // nullptr: stored and exported as none
    };
    // The cases cover early and late years, leap days, offsets that carry the date across a month
    // boundary, and sub-second parts that are dropped because only whole seconds are stored. An
    // offset that pushes the instant outside years 0000 to 9999, an out-of-range offset, and a
    // five-digit year give none.
    const Case cases[] = {
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00.000Z"},
        {"1600-02-29T12:00:00Z", "1600-02-29T12:00:00.000Z"},
        {"1677-09-21T00:12:43Z", "1677-09-21T00:12:43.000Z"},
        {"1677-09-20T23:59:59Z", "1677-09-20T23:59:59.000Z"},
        {"1970-01-01T00:00:00Z", "1970-01-01T00:00:00.000Z"},
        {"1969-12-31T23:59:59.5Z", "1969-12-31T23:59:59.000Z"},
        {"2262-04-12T00:00:00Z", "2262-04-12T00:00:00.000Z"},
        {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59.000Z"},
        {"2024-02-29T23:30:00-01:00", "2024-03-01T00:30:00.000Z"},
        {"2024-03-01T00:30:00+01:00", "2024-02-29T23:30:00.000Z"},
        {"2024-05-06T12:34:56.123456789123Z", "2024-05-06T12:34:56.000Z"},
        {"9999-12-31T23:59:59-00:01", nullptr},
        {"0000-12-31T23:59:59+99:00", nullptr},
        {"10000-01-01T00:00:00Z", nullptr},
    };
    // Built by appending: GCC 12's Release build misreads `"a" + std::string`
    // (a prepend) as an oversized copy (-Wstringop-overflow).
    const auto idOf = [](std::size_t i) {
        std::string id = "a";
        id += std::to_string(100 + i);
        return id;
    };
    // Case i gets id a100 plus i, so each exported entry maps back to its case.
    json achievements = json::array();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        achievements.push_back({{"achievement_id", idOf(i)}, {"unlocked_at", cases[i].text}});
    }
    // A date alone is local midnight: it round-trips as that instant.
    achievements.push_back({{"achievement_id", "date_alone"}, {"unlocked_at", "1600-03-01"}});
    // The document has only an achievements key; the other sections are treated as absent.
    storage_->mergeSyncSnapshot(json{{"achievements", achievements}}).wait();

    const auto exported = storage_->exportSyncSnapshot().wait();
    // Keying the export by id keeps the checks independent of the export's row order.
    std::map<std::string, nlohmann::ordered_json> unlockTimes;
    for (const auto& entry : exported["achievements"]) {
        unlockTimes[entry["achievement_id"].get<std::string>()] = entry["unlocked_at"];
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& got = unlockTimes.at(idOf(i));
        if (cases[i].exported == nullptr) {
            EXPECT_TRUE(got.is_null()) << cases[i].text;
        } else {
            EXPECT_EQ(got, cases[i].exported) << cases[i].text;
        }
    }
    // The stored seconds for 1600-03-01 at local midnight and the reparsed exported text must both
    // equal this value.
    const auto localMidnight = QDateTime(QDate(1600, 3, 1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    EXPECT_EQ(scalar("SELECT unlocked_at AS value FROM achievements WHERE achievement_id = 'date_alone'"), localMidnight);
    EXPECT_EQ(*iso_date_time::parse(unlockTimes.at("date_alone").get<std::string>()),
              iso_date_time::Instant(std::chrono::seconds(localMidnight)));

    // A stored time beyond the text form (written before this check existed) exports as none.
    exec("UPDATE achievements SET unlocked_at = 9223372036854775807 WHERE achievement_id = 'a100'");
    // Index 0 is a100, the first achievement merged.
    EXPECT_TRUE(storage_->exportSyncSnapshot().wait()["achievements"][0]["unlocked_at"].is_null());
}

// Non-object stats entries and those with a null, empty or missing game_id are skipped, and a
// number id is stored as its text. Favorites keep any value that is not null or empty as its JSON
// text, once each. An achievements value that is not an array adds nothing, and documents that are
// not objects merge without error.
TEST_F(SyncSnapshotTest, HostileShapesAreSkippedOrTakenAsText) {
    const auto document = json::parse(R"({
      "stats": [null, 5, "x", [], {"game_id": null}, {"game_id": ""}, {"play_count": 3},
                {"game_id": 42, "play_count": 1}, {"game_id": "dup", "play_count": 1, "play_count": 9}],
      "favorites": [null, "", "chess", 7, true, {"a": 1}, "chess"],
      "achievements": {"achievement_id": "not an array"}
    })");
    storage_->mergeSyncSnapshot(document).wait();
    EXPECT_EQ(rows("SELECT game_id, play_count FROM game_stats ORDER BY game_id"),
              (std::vector<Row>{{"42", "1"}, {"dup", "9"}}));  // a repeated key: the last one counts
    EXPECT_EQ(rows("SELECT game_id FROM favorites ORDER BY game_id"),
              (std::vector<Row>{{"7"}, {"chess"}, {"true"}, {"{\"a\":1}"}}));
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM achievements"), 0);

    for (const auto& notADocument : {json::array({1}), json("text"), json(nullptr), json::object()}) {
        EXPECT_NO_THROW(storage_->mergeSyncSnapshot(notADocument).wait());
    }
}

// An unknown id is still stored, with target 1 and no unlock filled in for the missing fields.
// Invalid UTF-8 is kept on merge and exported with the bad byte replaced by U+FFFD, so dump does
// not throw.
TEST_F(SyncSnapshotTest, UnknownIdsAndInvalidTextAreStoredSoTheyExportAgain) {
    const json document = {
        {"achievements", json::array({json{{"achievement_id", "from_the_future"}, {"game_id", "x"}, {"progress", 3}}})},
        {"favorites", json::array({std::string("bad\xff")})},
    };
    storage_->mergeSyncSnapshot(document).wait();
    EXPECT_EQ(rows("SELECT * FROM achievements"), (std::vector<Row>{{"from_the_future", "x", "3", "1", "NULL"}}));
    const auto exported = storage_->exportSyncSnapshot().wait();
    EXPECT_EQ(exported["favorites"], nlohmann::ordered_json::array({"bad\xef\xbf\xbd"}));
    EXPECT_NO_THROW((void)exported.dump());
}

// A string count stops the merge with typeError: entry a is already written, b and c are not, and
// the favorites section is never reached. A boolean, array or object as a count fails the same
// way.
TEST_F(SyncSnapshotTest, NonNumericCountStopsTheMergeKeepingEarlierEntries) {
    const auto document = json::parse(R"({
      "stats": [{"game_id": "a", "play_count": 2}, {"game_id": "b", "play_count": "3"}, {"game_id": "c"}],
      "favorites": ["chess"]
    })");
    try {
        storage_->mergeSyncSnapshot(document).wait();
        FAIL();
    } catch (const StorageError& error) {
        EXPECT_EQ(error.kind(), StorageError::Kind::typeError);
    }
    EXPECT_EQ(rows("SELECT game_id, play_count FROM game_stats"), (std::vector<Row>{{"a", "2"}}));
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM favorites"), 0);

    for (const char* count : {"true", "[1]", "{}"}) {
        const auto bad = json::parse(std::string(R"({"achievements":[{"achievement_id":"x","target":)") + count + "}]}");
        EXPECT_THROW(storage_->mergeSyncSnapshot(bad).wait(), StorageError) << count;
    }
}

// A trigger makes the insert of b fail; the StorageError reaches the caller and row a stays, so a
// failed merge does not undo the entries before it.
TEST_F(SyncSnapshotTest, DatabaseErrorStopsTheMergeKeepingEarlierEntries) {
    exec("CREATE TRIGGER refuse_b BEFORE INSERT ON game_stats WHEN NEW.game_id = 'b' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto document = json::parse(R"({"stats": [{"game_id": "a"}, {"game_id": "b"}, {"game_id": "c"}]})");
    EXPECT_THROW(storage_->mergeSyncSnapshot(document).wait(), StorageError);
    EXPECT_EQ(rows("SELECT game_id FROM game_stats"), (std::vector<Row>{{"a"}}));
}

}  // namespace
}  // namespace tolvaren::testing
