#pragma once

#include "core/storage/database_worker.h"
#include "core/storage/sql_connection.h"
#include "core/storage/storage_future.h"
#include "core/storage/watch_subscription.h"

#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace tolvaren {

// The application's one local database: the SQLite file "tolvaren_db.sqlite"
// with seven tables at schema version 2 (tables in database_tables.h).
//
// Construction starts the database worker thread at once; the file is
// opened, created when missing, and migrated when the first statement
// reaches the worker. Every operation goes to the worker as one job and runs
// there with the connection; callers get a StorageFuture. Jobs run one at a
// time in the order they were issued.
//
// No pragma is set: SQLite's default rollback journal with full synchronous
// commits means that a killed process loses no committed transaction and
// leaves no damaged file. A file that is not a database, or a damaged one,
// fails every operation with the SQLite error; it is never deleted or
// replaced.
class AppDatabase {
public:
    static constexpr int schemaVersion = 2;
    static constexpr const char* fileName = "tolvaren_db.sqlite";

    // The database in the application's data directory
    // (QStandardPaths::AppDataLocation, created when missing).
    AppDatabase();
    // The database in `directory` (created when missing); used by tests.
    explicit AppDatabase(const QString& directory);
    // Closes the database.
    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    QString filePath() const { return filePath_; }

    // Finishes the statements already issued and closes the connection; every
    // later operation fails with StorageError::Kind::closed. Idempotent.
    void close();

    // Runs `job` on the worker with the open connection as one unit: nothing
    // else runs on the connection meanwhile. The job's return value, or the
    // StorageError it throws, becomes the future's outcome. A job that opens a
    // transaction must end it (SqlConnection::transaction does).
    template <typename T>
    StorageFuture<T> run(std::function<T(SqlConnection&)> job) {
        StoragePromise<T> promise;
        auto future = promise.future();
        worker_->post([promise, job = std::move(job)](SqlConnection* connection,
                                                      const StorageError* error) mutable {
            if (connection == nullptr) {
                promise.fail(*error);
                return;
            }
            try {
                if constexpr (std::is_void_v<T>) {
                    job(*connection);
                    promise.succeed({});
                } else {
                    promise.succeed(job(*connection));
                }
            } catch (const StorageError& failure) {
                promise.fail(failure);
            } catch (const std::exception& failure) {
                promise.fail(StorageError(StorageError::Kind::sqlite, failure.what()));
            }
        });
        return future;
    }

    // A watch query over `tables` (see WatchSubscriptionBase).
    template <typename T>
    std::unique_ptr<WatchSubscription<T>> watch(std::set<std::string> tables,
                                                std::function<T(SqlConnection&)> query) {
        auto [subscription, watcher] = WatchSubscription<T>::create(std::move(tables), std::move(query));
        worker_->addWatch(std::move(watcher));
        return std::move(subscription);
    }

    // The migration run when the file is opened: reads user_version; creates
    // all tables on a new file, adds game_level_progress to a version 1 file,
    // and sets user_version to 2, all in one transaction.
    static void migrate(SqlConnection& connection);

private:
    QString filePath_;
    std::unique_ptr<DatabaseWorker> worker_;
};

}  // namespace tolvaren
