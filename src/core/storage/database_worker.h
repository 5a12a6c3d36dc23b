#pragma once

#include "core/storage/sql_connection.h"
#include "core/storage/storage_error.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tolvaren {

class DatabaseWatch;

// The one thread that owns the database connection. Jobs run one at a time
// in the order they were posted. The file is opened (and `onOpen`, the
// migration, runs) when the first job arrives; when that fails, the job and
// every later one receive the same error. After every job the watches whose
// tables a committed write touched run again.
class DatabaseWorker {
public:
    // A job receives the open connection, or (connection == nullptr) the error
    // that keeps the database from being used.
    using Job = std::function<void(SqlConnection* connection, const StorageError* error)>;
    using OpenStep = std::function<void(SqlConnection&)>;

    DatabaseWorker(std::string path, OpenStep onOpen);
    ~DatabaseWorker();
    DatabaseWorker(const DatabaseWorker&) = delete;
    DatabaseWorker& operator=(const DatabaseWorker&) = delete;

    // Queues a job. After stop() the job runs at once on the calling thread
    // with the "closed" error.
    void post(Job job);

    // Registers a watch: it runs once now (in queue order) and again after
    // each committed write to one of its tables until it is cancelled.
    void addWatch(std::shared_ptr<DatabaseWatch> watch);

    // Runs the jobs already queued, closes the connection and ends the thread.
    void stop();

private:
    void loop();
    void runJob(Job& job);
    void ensureOpen();
    void rerunWatches();

    const std::string path_;
    const OpenStep onOpen_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    bool stopped_ = false;

    // Worker thread only.
    SqlConnection connection_;
    bool openAttempted_ = false;
    std::optional<StorageError> openError_;
    std::vector<std::shared_ptr<DatabaseWatch>> watches_;

    std::thread thread_;
};

}  // namespace tolvaren
