#pragma once

#include <set>
#include <string>

namespace tolvaren {

class SqlConnection;
class StorageError;

// A query that the database worker re-runs after every committed write to
// one of its tables. Implemented by WatchSubscription's worker side.
class DatabaseWatch {
public:
    virtual ~DatabaseWatch() = default;

    virtual const std::set<std::string>& tables() const = 0;
    virtual bool isCancelled() const = 0;
    // Runs on the worker with the open connection, or with the error that
    // keeps the database from opening.
    virtual void run(SqlConnection* connection, const StorageError* openError) = 0;
};

}  // namespace tolvaren
