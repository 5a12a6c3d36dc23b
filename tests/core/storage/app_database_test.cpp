#include "core/storage/app_database.h"
#include "core/storage/database_tables.h"
#include "core/storage/storage_fixture.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace tolvaren::testing {
namespace {

using DatabaseTest = StorageFixture;

// Same order as database_tables::allSchemaEntities() and as the tables' creation order in a new
// file.
const std::vector<std::string> kTableNames = {"game_saves",   "game_records",     "game_stats",         "favorites",
                                              "achievements", "daily_challenges", "game_level_progress"};

TEST(DatabaseTables, CreateStatementsAreExact) {
    // The default for time columns: the current time as whole seconds since the epoch.
    const std::string now = "(CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))";
    const std::vector<std::string> expected = {
        "CREATE TABLE IF NOT EXISTS \"game_saves\" (\"game_id\" TEXT NOT NULL, \"difficulty\" TEXT NOT NULL, "
        "\"mode\" TEXT NOT NULL, \"payload_json\" TEXT NOT NULL, \"updated_at\" INTEGER NOT NULL DEFAULT " +
            now + ", PRIMARY KEY (\"game_id\"));",
        "CREATE TABLE IF NOT EXISTS \"game_records\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "\"game_id\" TEXT NOT NULL, \"difficulty\" TEXT NOT NULL, \"mode\" TEXT NOT NULL, \"score\" INTEGER NOT "
        "NULL, \"duration_ms\" INTEGER NOT NULL, \"result\" TEXT NOT NULL, \"played_at\" INTEGER NOT NULL DEFAULT " +
            now + ");",
        "CREATE TABLE IF NOT EXISTS \"game_stats\" (\"game_id\" TEXT NOT NULL, \"play_count\" INTEGER NOT NULL "
        "DEFAULT 0, \"win_count\" INTEGER NOT NULL DEFAULT 0, \"best_score\" INTEGER NOT NULL DEFAULT 0, "
        "\"total_duration_ms\" INTEGER NOT NULL DEFAULT 0, \"last_played_at\" INTEGER NULL, PRIMARY KEY "
        "(\"game_id\"));",
        "CREATE TABLE IF NOT EXISTS \"favorites\" (\"game_id\" TEXT NOT NULL, \"created_at\" INTEGER NOT NULL "
        "DEFAULT " +
            now + ", PRIMARY KEY (\"game_id\"));",
        "CREATE TABLE IF NOT EXISTS \"achievements\" (\"achievement_id\" TEXT NOT NULL, \"game_id\" TEXT NULL, "
        "\"progress\" INTEGER NOT NULL DEFAULT 0, \"target\" INTEGER NOT NULL, \"unlocked_at\" INTEGER NULL, "
        "PRIMARY KEY (\"achievement_id\"));",
        "CREATE TABLE IF NOT EXISTS \"daily_challenges\" (\"date_key\" TEXT NOT NULL, \"game_id\" TEXT NOT NULL, "
        "\"seed\" INTEGER NOT NULL, \"completed\" INTEGER NOT NULL DEFAULT 0 CHECK (\"completed\" IN (0, 1)), "
        "\"best_score\" INTEGER NOT NULL DEFAULT 0, \"completed_at\" INTEGER NULL, PRIMARY KEY (\"date_key\"));",
        "CREATE TABLE IF NOT EXISTS \"game_level_progress\" (\"game_id\" TEXT NOT NULL, \"level\" INTEGER NOT "
        "NULL, \"stars\" INTEGER NOT NULL DEFAULT 1, \"best_score\" INTEGER NOT NULL DEFAULT 0, \"completed_at\" "
        "INTEGER NOT NULL DEFAULT " +
            now + ", PRIMARY KEY (\"game_id\", \"level\"));",
    };
    // ASSERT on the size comes first, so that indexing expected and kTableNames inside the loop
    // stays in range.
    const auto& tables = database_tables::allSchemaEntities();
    ASSERT_EQ(tables.size(), expected.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i]->name(), kTableNames[i]);
        EXPECT_EQ(tables[i]->createStatement(), expected[i]);
    }
}

TEST_F(DatabaseTest, NewFileHasSevenEmptyTablesAtVersionTwo) {
    // Ordering by rowid lists the tables in creation order, which must match kTableNames.
    const auto names = rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                            "ORDER BY rowid");
    ASSERT_EQ(names.size(), kTableNames.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i][0], kTableNames[i]);
        EXPECT_EQ(scalar("SELECT count(*) AS value FROM \"" + kTableNames[i] + "\""), 0);
    }
    // A new file is created directly at user_version 2 and is placed in the fixture folder under
    // the name the migration test also uses.
    EXPECT_EQ(scalar("SELECT user_version AS value FROM pragma_user_version"), 2);
    EXPECT_TRUE(QFile::exists(QDir(folder_.path()).filePath("tolvaren_db.sqlite")));
}

TEST_F(DatabaseTest, KeepsSqliteDefaultsForJournalAndSync) {
    // Journal mode stays delete, and sqlite3_temp_directory is set to the platform temp path with
    // native separators.
    EXPECT_EQ(rows("PRAGMA journal_mode")[0][0], "delete");
    EXPECT_EQ(rows("PRAGMA synchronous")[0][0], "2");  // FULL
    ASSERT_NE(sqlite3_temp_directory, nullptr);
    EXPECT_EQ(QString::fromUtf8(sqlite3_temp_directory), QDir::toNativeSeparators(QDir::tempPath()));
}

TEST_F(DatabaseTest, VersionOneFileGainsLevelProgressAndKeepsRows) {
    // The fixture's database is closed, so this test works only on its own folder and its own
    // AppDatabase.
    database_->close();
    QTemporaryDir oldFolder;
    {
        SqlConnection connection;
        connection.open(QDir(oldFolder.path()).filePath("tolvaren_db.sqlite").toStdString());
        for (const auto* table : database_tables::allSchemaEntities()) {
            if (table->name() != "game_level_progress") {
                connection.execute(table->createStatement());
            }
        }
        connection.execute("INSERT INTO game_stats (game_id, play_count) VALUES ('sudoku', 4)");
        connection.execute("INSERT INTO favorites (game_id, created_at) VALUES ('chess', 7)");
        connection.execute("PRAGMA user_version = 1");
    }
    // Opening at version 1 migrates before the queued job runs, so the job already sees version 2.
    AppDatabase database(oldFolder.path());
    const auto check = database
                           .run<std::vector<std::int64_t>>([](SqlConnection& connection) {
                               return std::vector<std::int64_t>{
                                   connection.queryOne("SELECT user_version FROM pragma_user_version")->integer("user_version"),
                                   connection.queryOne("SELECT count(*) AS n FROM game_level_progress")->integer("n"),
                                   connection.queryOne("SELECT play_count FROM game_stats WHERE game_id = 'sudoku'")
                                       ->integer("play_count"),
                                   connection.queryOne("SELECT count(*) AS n FROM favorites")->integer("n"),
                                   connection.queryOne("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' "
                                                       "AND name NOT LIKE 'sqlite_%'")
                                       ->integer("n"),
                               };
                           })
                           .wait();
    // Expected order: version 2, an empty new table, the old play_count 4, the one favorite kept,
    // and seven tables in all.
    EXPECT_EQ(check, (std::vector<std::int64_t>{2, 0, 4, 1, 7}));
}

TEST(DatabaseFile, FailedMigrationFailsWaitingStatementsAndKeepsTheVersion) {
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("tolvaren_db.sqlite").toStdString();
    {
        SqlConnection connection;
        connection.open(path);
        connection.execute(database_tables::favorites().createStatement());
        // An index holding the new table's name makes its creation fail.
        connection.execute("CREATE INDEX game_level_progress ON favorites (created_at)");
        // Version 1 makes AppDatabase try the migration, which fails because of the index created
        // above.
        connection.execute("PRAGMA user_version = 1");
    }
    {
        AppDatabase database(folder.path());
        GameStorage storage(database);
        // Both jobs are queued before either is awaited; both fail with the same message, so
        // statements waiting behind the migration get its failure.
        auto first = storage.toggleFavorite("chess");
        auto second = storage.getStats("chess");
        const auto firstResult = first.waitForResult();
        const auto secondResult = second.waitForResult();
        ASSERT_FALSE(firstResult.ok());
        ASSERT_FALSE(secondResult.ok());
        EXPECT_STREQ(firstResult.error().what(), secondResult.error().what());
    }
    // Reopened after AppDatabase is destroyed: the version is still 1 and the toggle wrote no
    // favorite.
    SqlConnection connection;
    connection.open(path);
    EXPECT_EQ(connection.queryOne("SELECT user_version FROM pragma_user_version")->integer("user_version"), 1);
    EXPECT_EQ(connection.queryOne("SELECT count(*) AS n FROM favorites")->integer("n"), 0);
}

TEST_F(DatabaseTest, ReopeningAtVersionTwoCreatesNothing) {
    exec("DROP TABLE favorites");
    reopen();
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM sqlite_master WHERE name = 'favorites'"), 0);
    EXPECT_EQ(scalar("SELECT user_version AS value FROM pragma_user_version"), 2);
}

TEST(DatabaseFile, DamagedFileFailsEveryOperationAndIsNeverReplaced) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("tolvaren_db.sqlite");
    QByteArray garbage;
    // 200 copies of plain text make a file that SQLite rejects as not a database.
    for (int i = 0; i < 200; ++i) {
        garbage += "this is not a database file ";
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    {
        AppDatabase database(folder.path());
        GameStorage storage(database);
        // Two attempts show that the failure repeats rather than being repaired after the first;
        // each reports kind sqlite with SQLITE_NOTADB.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                storage.getStats("sudoku").wait();
                FAIL() << "a damaged file must fail";
            } catch (const StorageError& error) {
                EXPECT_EQ(error.kind(), StorageError::Kind::sqlite);
                EXPECT_EQ(error.sqliteCode(), SQLITE_NOTADB);
            }
        }
        EXPECT_THROW(storage.recordMatchResult({.gameId = "sudoku", .result = "won"}).wait(), StorageError);
    }
    // After the database object is gone, the file still holds exactly the bytes written above.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

TEST_F(DatabaseTest, WriteChecksFailBeforeSqlite) {
    // Inserts into achievements through the table object, with the conflict mode defaulting to
    // fail.
    const auto insert = [this](SqlColumnValues values, SqlConflict conflict = SqlConflict::fail) {
        return database_->run<std::int64_t>([values, conflict](SqlConnection& connection) {
            return database_tables::achievements().insert(connection, values, conflict);
        });
    };
    try {
        // Leaving out the NOT NULL target column without a default is caught by the write check
        // before SQLite, with a message naming the column.
        insert({{"achievement_id", std::string("first_game")}}).wait();
        FAIL();
    } catch (const StorageError& error) {
        EXPECT_EQ(error.kind(), StorageError::Kind::writeCheck);
        EXPECT_NE(std::string(error.what()).find("target"), std::string::npos);
    }
    try {
        // An explicit null for that column is rejected by the same write check.
        insert({{"achievement_id", std::string("first_game")}, {"target", nullptr}}).wait();
        FAIL();
    } catch (const StorageError& error) {
        EXPECT_EQ(error.kind(), StorageError::Kind::writeCheck);
    }
    // Neither rejected insert reached the table.
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM achievements"), 0);

    // Once target is given, progress takes its column default of 0.
    insert({{"achievement_id", std::string("first_game")}, {"target", std::int64_t{1}}}).wait();
    EXPECT_EQ(scalar("SELECT progress AS value FROM achievements"), 0);
}

TEST_F(DatabaseTest, SqliteConstraintsFailTheStatement) {
    // Runs a job on the database and returns the SQLite code of its StorageError, or SQLITE_OK if
    // it succeeds.
    const auto sqliteCodeOf = [this](std::function<void(SqlConnection&)> job) {
        try {
            database_->run<void>(std::move(job)).wait();
        } catch (const StorageError& error) {
            return error.sqliteCode();
        }
        return SQLITE_OK;
    };
    // The date key varies with the completed value, so the three inserts never share a primary key
    // and only the CHECK on completed can fail.
    const auto daily = [](std::int64_t completed) {
        return [completed](SqlConnection& connection) {
            database_tables::dailyChallenges().insert(connection, {{"date_key", std::string("2024-01-0") +
                                                                                    std::to_string(completed)},
                                                                   {"game_id", std::string("sudoku")},
                                                                   {"seed", std::int64_t{5}},
                                                                   {"completed", completed}});
        };
    };
    EXPECT_EQ(sqliteCodeOf(daily(0)), SQLITE_OK);
    EXPECT_EQ(sqliteCodeOf(daily(1)), SQLITE_OK);
    // A completed value of 2 breaks CHECK (completed IN (0, 1)) and reports the extended check
    // code.
    EXPECT_EQ(sqliteCodeOf(daily(2)), SQLITE_CONSTRAINT_CHECK);

    const auto favorite = [](SqlConnection& connection) {
        database_tables::favorites().insert(connection, {{"game_id", std::string("chess")}});
    };
    EXPECT_EQ(sqliteCodeOf(favorite), SQLITE_OK);
    // A second insert of the same game_id breaks the primary key, while SqlConflict::ignore
    // succeeds without adding a row, leaving a count of 1.
    EXPECT_EQ(sqliteCodeOf(favorite), SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_EQ(sqliteCodeOf([](SqlConnection& connection) {
                  database_tables::favorites().insert(connection, {{"game_id", std::string("chess")}},
                                                      SqlConflict::ignore);
              }),
              SQLITE_OK);
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM favorites"), 1);
}

TEST_F(DatabaseTest, ValuesAreBoundNeverSpliced) {
    // The id contains a quote and SQL text; it is stored verbatim and the favorites table
    // survives, so values are bound as parameters.
    const std::string hostile = "x'); DROP TABLE favorites; --";
    EXPECT_TRUE(storage_->toggleFavorite(hostile).wait());
    EXPECT_EQ(rows("SELECT game_id FROM favorites")[0][0], hostile);
}

TEST_F(DatabaseTest, ClosedDatabaseFailsLaterOperations) {
    EXPECT_TRUE(storage_->toggleFavorite("chess").wait());
    // After close, later operations fail with kind closed; the second close below shows that
    // closing twice does not throw.
    database_->close();
    try {
        storage_->toggleFavorite("chess").wait();
        FAIL();
    } catch (const StorageError& error) {
        EXPECT_EQ(error.kind(), StorageError::Kind::closed);
    }
    database_->close();
}

TEST_F(DatabaseTest, ContinuationRunsLaterOnTheUiThread) {
    QObject context;
    bool delivered = false;
    bool onUiThread = false;
    auto future = storage_->toggleFavorite("chess");
    // The future has already finished before then() is attached, yet the continuation is still
    // posted to the context's thread and not run inline.
    future.wait();
    future.then(&context, [&](const StorageResult<bool>& result) {
        delivered = result.ok() && result.value();
        onUiThread = QThread::currentThread() == context.thread();
    });
    EXPECT_FALSE(delivered);  // never inside then()
    ASSERT_TRUE(waitUntil([&] { return delivered; }));
    EXPECT_TRUE(onUiThread);
}

TEST_F(DatabaseTest, ContinuationIsSkippedWhenItsContextIsGone) {
    bool delivered = false;
    {
        // The context is destroyed at the end of this block, before its continuation can run, so
        // that continuation is dropped.
        QObject context;
        storage_->getStats("none").then(&context, [&](const auto&) { delivered = true; });
    }
    bool marker = false;
    // A later job with no context acts as a marker: once it has run, the earlier continuation
    // would have run too.
    storage_->getStats("none").then(nullptr, [&](const auto&) { marker = true; });
    ASSERT_TRUE(waitUntil([&] { return marker; }));
    EXPECT_FALSE(delivered);
}

TEST_F(DatabaseTest, FailureReachesTheContinuation) {
    // On a closed database the failure reaches then() as a result carrying the error kind, not as
    // an exception.
    database_->close();
    std::optional<StorageError::Kind> kind;
    storage_->getStats("x").then(nullptr, [&](const StorageResult<std::optional<GameStat>>& result) {
        if (!result.ok()) {
            kind = result.error().kind();
        }
    });
    ASSERT_TRUE(waitUntil([&] { return kind.has_value(); }));
    EXPECT_EQ(*kind, StorageError::Kind::closed);
}

}  // namespace
}  // namespace tolvaren::testing
