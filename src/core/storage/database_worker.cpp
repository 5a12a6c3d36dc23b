/*
 * Runs every database job on one background thread that owns the SqlConnection. post queues jobs
 * under a mutex, and the loop takes them in order. The connection is opened and migrated when the
 * first job runs, and an opening failure is kept and handed to every later job. After each job, a
 * transaction left open is rolled back and the watches whose tables saw a committed write run
 * again. stop lets queued jobs finish before the thread closes the connection.
 */
#include "core/storage/database_worker.h"

#include "core/storage/database_watch.h"

#include <QDir>

#include <sqlite3.h>

#include <algorithm>
#include <exception>

namespace tolvaren {

namespace {

// SQLite's temporary files go to the platform's temporary directory; set once
// per process, before the first connection.
void setSqliteTemporaryDirectoryOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QByteArray path = QDir::toNativeSeparators(QDir::tempPath()).toUtf8();
        // The path is copied into memory from SQLite's allocator so it outlives the local
        // QByteArray.
        sqlite3_temp_directory = sqlite3_mprintf("%s", path.constData());
    });
}

StorageError closedError() {
    return StorageError(StorageError::Kind::closed, "the database is closed");
}

}  // namespace

DatabaseWorker::DatabaseWorker(std::string path, OpenStep onOpen)
    : path_(std::move(path)), onOpen_(std::move(onOpen)) {
    setSqliteTemporaryDirectoryOnce();
    thread_ = std::thread([this] { loop(); });
}

DatabaseWorker::~DatabaseWorker() { stop(); }

void DatabaseWorker::post(Job job) {
    {
        std::lock_guard lock(mutex_);
        // After stop, the job is not queued; it runs at once on the calling thread, outside the
        // lock, with the closed error.
        if (!stopping_) {
            jobs_.push_back(std::move(job));
            wake_.notify_one();
            return;
        }
    }
    const auto error = closedError();
    job(nullptr, &error);
}

void DatabaseWorker::addWatch(std::shared_ptr<DatabaseWatch> watch) {
    // Registering through post places the watch in the same queue as jobs. On an open or closed
    // failure the watch is not kept, but it still runs once with that error.
    post([this, watch](SqlConnection* connection, const StorageError* error) {
        if (connection != nullptr) {
            watches_.push_back(watch);
        }
        watch->run(connection, error);
    });
}

void DatabaseWorker::stop() {
    {
        std::lock_guard lock(mutex_);
        // stopped_ makes a second call return at once. The join happens outside the lock so the
        // loop can still take the mutex and drain the queue.
        if (stopped_) {
            return;
        }
        stopping_ = true;
        stopped_ = true;
        wake_.notify_one();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

void DatabaseWorker::loop() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // The queue can be empty here only when stopping, so jobs queued before stop still run
            // first.
            if (jobs_.empty()) {
                break;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        runJob(job);
    }
    watches_.clear();
    connection_.close();
}

void DatabaseWorker::runJob(Job& job) {
    ensureOpen();
    if (openError_) {
        job(nullptr, &*openError_);
        return;
    }
    job(&connection_, nullptr);
    if (connection_.inTransaction()) {
        // A job never leaves a transaction open; undo one left by mistake.
        try {
            connection_.execute("ROLLBACK");
        } catch (const StorageError&) {
        }
    }
    rerunWatches();
}

void DatabaseWorker::ensureOpen() {
    if (openAttempted_) {
        return;
    }
    openAttempted_ = true;
    try {
        connection_.open(path_);
        if (onOpen_) {
            onOpen_(connection_);
        }
        // Discards the tables the migration wrote, so they are not reported as changes after the
        // first job.
        connection_.takeCommittedTables();
    } catch (const StorageError& error) {
        openError_ = error;
    } catch (const std::exception& error) {
        openError_ = StorageError(StorageError::Kind::sqlite, error.what());
    }
    if (openError_) {
        connection_.close();
    }
}

void DatabaseWorker::rerunWatches() {
    watches_.erase(std::remove_if(watches_.begin(), watches_.end(),
                                  [](const auto& watch) { return watch->isCancelled(); }),
                   watches_.end());
    const auto changed = connection_.takeCommittedTables();
    if (changed.empty()) {
        return;
    }
    // Copy: a watch's run never adds watches, but keep iteration safe anyway.
    const auto watches = watches_;
    for (const auto& watch : watches) {
        const auto& tables = watch->tables();
        const bool touched = std::any_of(tables.begin(), tables.end(),
                                         [&](const std::string& table) { return changed.count(table) > 0; });
        if (touched) {
            watch->run(&connection_, nullptr);
        }
    }
}

}  // namespace tolvaren
