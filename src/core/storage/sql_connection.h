#pragma once

#include "core/storage/sql_row.h"
#include "core/storage/sql_value.h"
#include "core/storage/storage_error.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace tolvaren {

// One SQLite connection, used by one thread only (the database worker).
// Every statement is prepared once and cached by its text; every value is
// bound to a parameter, never written into the SQL text. Failures throw
// StorageError with SQLite's extended result code.
class SqlConnection {
public:
    SqlConnection();
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens (creating when missing) the database file at `path`.
    void open(const std::string& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs a statement and returns all its rows.
    std::vector<SqlRow> query(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    // Runs a statement and returns its first row, if any.
    std::optional<SqlRow> queryOne(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    // Runs a statement that returns no rows; returns the number of rows it changed.
    std::int64_t execute(std::string_view sql, const std::vector<SqlValue>& parameters = {});

    std::int64_t lastInsertRowId() const;
    bool inTransaction() const;

    // Runs `body` inside BEGIN IMMEDIATE ... COMMIT. Any exception rolls the
    // whole transaction back and is rethrown.
    template <typename Body>
    auto transaction(Body&& body) -> decltype(body()) {
        execute("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                execute("COMMIT");
            } else {
                auto result = body();
                execute("COMMIT");
                return result;
            }
        } catch (...) {
            rollbackQuietly();
            throw;
        }
    }

    // Like transaction(), but when `body` throws, what it wrote before the
    // failing step is committed and then the error is rethrown. Used where
    // earlier steps of a sequence must stay even when a later one fails.
    template <typename Body>
    void transactionKeepingCompletedSteps(Body&& body) {
        execute("BEGIN IMMEDIATE");
        try {
            body();
        } catch (...) {
            commitOrRollbackQuietly();
            throw;
        }
        try {
            execute("COMMIT");
        } catch (...) {
            rollbackQuietly();
            throw;
        }
    }

    // The tables changed by transactions committed since the last call.
    std::set<std::string> takeCommittedTables();

private:
    struct CachedStatement;
    CachedStatement& prepare(std::string_view sql);
    void bindAll(CachedStatement& statement, const std::vector<SqlValue>& parameters);
    // Steps the statement; collects its rows when `rows` is given.
    void run(CachedStatement& statement, std::vector<SqlRow>* rows, std::size_t limit);
    [[noreturn]] void fail(const std::string& context);
    void afterStatement(bool succeeded);
    void rollbackQuietly();
    void commitOrRollbackQuietly();

    static void onUpdate(void* self, int operation, const char* database, const char* table,
                         long long rowId);
    static void onRollback(void* self);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<CachedStatement>> statements_;
    std::set<std::string> pendingTables_;
    std::set<std::string> committedTables_;
};

}  // namespace tolvaren
