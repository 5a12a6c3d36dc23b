/*
 * Wraps one SQLite connection: query, queryOne and execute each take a cached prepared statement,
 * bind every parameter and step it to the end. The update hook records each table a statement
 * writes in pendingTables_; once a statement finishes with the connection back in autocommit mode,
 * those names join committedTables_ on success or are dropped, and takeCommittedTables hands out
 * the collected set. A rollback, through the hook or the quiet helpers, empties the pending set,
 * so undone writes are not reported.
 */
#include "core/storage/sql_connection.h"

#include <sqlite3.h>

#include <type_traits>

namespace tolvaren {

// Owns a prepared statement, finalized when the cache entry is destroyed, and the column names
// that every SqlRow built from it shares.
struct SqlConnection::CachedStatement {
    sqlite3_stmt* handle = nullptr;
    std::shared_ptr<const std::vector<std::string>> columns;

    ~CachedStatement() { sqlite3_finalize(handle); }
};

SqlConnection::SqlConnection() = default;

SqlConnection::~SqlConnection() { close(); }

void SqlConnection::open(const std::string& path) {
    // Reopening first closes the earlier connection and drops its cached statements, which belong
    // to that connection.
    close();
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open may still yield a handle holding the detailed message, and that handle
        // must be closed; without one only the result code's text is left.
        const std::string message = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        const int extended = handle != nullptr ? sqlite3_extended_errcode(handle) : code;
        sqlite3_close_v2(handle);
        throw StorageError(StorageError::Kind::sqlite,
                           "cannot open database " + path + ": " + message, extended);
    }
    db_ = handle;
    sqlite3_extended_result_codes(db_, 1);
    // The hooks receive `this`, so the object must stay at this address while open; copying is
    // deleted.
    sqlite3_update_hook(db_, &SqlConnection::onUpdate, this);
    sqlite3_rollback_hook(db_, &SqlConnection::onRollback, this);
}

void SqlConnection::close() {
    // Cached statements are finalized before the handle is closed, so sqlite3_close_v2 can release
    // the connection at once.
    statements_.clear();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    pendingTables_.clear();
}

SqlConnection::CachedStatement& SqlConnection::prepare(std::string_view sql) {
    if (db_ == nullptr) {
        throw StorageError(StorageError::Kind::closed, "the database is closed");
    }
    // The SQL text is the cache key, so repeated calls with the same text reuse one prepared
    // statement.
    auto found = statements_.find(std::string(sql));
    if (found != statements_.end()) {
        return *found->second;
    }
    auto statement = std::make_unique<CachedStatement>();
    const int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement->handle, nullptr);
    if (code != SQLITE_OK) {
        // On failure the unique_ptr finalizes the handle as the exception unwinds, and nothing is
        // cached.
        fail("cannot prepare statement");
    }
    auto columns = std::make_shared<std::vector<std::string>>();
    const int count = sqlite3_column_count(statement->handle);
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(statement->handle, i);
        columns->emplace_back(name != nullptr ? name : "");
    }
    statement->columns = std::move(columns);
    auto& stored = *statement;
    statements_.emplace(std::string(sql), std::move(statement));
    return stored;
}

void SqlConnection::bindAll(CachedStatement& statement, const std::vector<SqlValue>& parameters) {
    sqlite3_stmt* handle = statement.handle;
    // The count must match exactly; e.g. a statement with two ? and three values throws before
    // anything is bound.
    if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(handle)) {
        throw StorageError(StorageError::Kind::sqlite, "wrong number of bound values for statement: " +
                                                           std::string(sqlite3_sql(handle)));
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const int code = std::visit(
            [&](const auto& value) -> int {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::nullptr_t>) {
                    return sqlite3_bind_null(handle, index);
                } else if constexpr (std::is_same_v<V, std::int64_t>) {
                    return sqlite3_bind_int64(handle, index, value);
                } else if constexpr (std::is_same_v<V, double>) {
                    return sqlite3_bind_double(handle, index, value);
                } else {
                    // SQLITE_TRANSIENT makes SQLite copy the bytes, as the string belongs to the
                    // caller's vector.
                    return sqlite3_bind_text64(handle, index, value.data(), value.size(),
                                               SQLITE_TRANSIENT, SQLITE_UTF8);
                }
            },
            parameters[i]);
        if (code != SQLITE_OK) {
            sqlite3_clear_bindings(handle);
            fail("cannot bind value");
        }
    }
}

void SqlConnection::run(CachedStatement& statement, std::vector<SqlRow>* rows, std::size_t limit) {
    sqlite3_stmt* handle = statement.handle;
    int code = SQLITE_OK;
    const int count = static_cast<int>(statement.columns->size());
    while (true) {
        code = sqlite3_step(handle);
        if (code != SQLITE_ROW) {
            break;
        }
        // Rows past the limit, or every row when none are wanted, are still stepped so the
        // statement runs to its end; e.g. queryOne keeps only the first row.
        if (rows == nullptr || rows->size() >= limit) {
            continue;
        }
        std::vector<SqlValue> values;
        values.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            switch (sqlite3_column_type(handle, i)) {
            case SQLITE_INTEGER:
                values.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(handle, i)));
                break;
            case SQLITE_FLOAT:
                values.emplace_back(sqlite3_column_double(handle, i));
                break;
            case SQLITE_NULL:
                values.emplace_back(nullptr);
                break;
            default: {
                // sqlite3_column_text is called before sqlite3_column_bytes so the length matches
                // the returned text; blobs also land here as byte strings.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, i));
                const int bytes = sqlite3_column_bytes(handle, i);
                values.emplace_back(std::string(text != nullptr ? text : "",
                                                static_cast<std::size_t>(bytes)));
                break;
            }
            }
        }
        rows->emplace_back(statement.columns, std::move(values));
    }
    if (code != SQLITE_DONE) {
        // Message, code and SQL are read before sqlite3_reset, which may change the connection's
        // error state.
        std::string message = sqlite3_errmsg(db_);
        const int extended = sqlite3_extended_errcode(db_);
        const std::string sql = sqlite3_sql(handle);
        sqlite3_reset(handle);
        sqlite3_clear_bindings(handle);
        afterStatement(false);
        throw StorageError(StorageError::Kind::sqlite, message + " (in: " + sql + ")", extended);
    }
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
    afterStatement(true);
}

void SqlConnection::afterStatement(bool succeeded) {
    if (sqlite3_get_autocommit(db_) == 0) {
        return;
    }
    // Outside a transaction every finished statement is committed (or undone).
    if (succeeded) {
        // merge moves only names not yet committed; the duplicates left behind are cleared on the
        // next line.
        committedTables_.merge(pendingTables_);
    }
    pendingTables_.clear();
}

std::vector<SqlRow> SqlConnection::query(std::string_view sql, const std::vector<SqlValue>& parameters) {
    auto& statement = prepare(sql);
    bindAll(statement, parameters);
    std::vector<SqlRow> rows;
    // size_t(-1) as the limit keeps every row.
    run(statement, &rows, static_cast<std::size_t>(-1));
    return rows;
}

std::optional<SqlRow> SqlConnection::queryOne(std::string_view sql,
                                              const std::vector<SqlValue>& parameters) {
    auto& statement = prepare(sql);
    bindAll(statement, parameters);
    std::vector<SqlRow> rows;
    run(statement, &rows, 1);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

std::int64_t SqlConnection::execute(std::string_view sql, const std::vector<SqlValue>& parameters) {
    auto& statement = prepare(sql);
    bindAll(statement, parameters);
    run(statement, nullptr, 0);
    // sqlite3_changes64 counts rows of the latest INSERT, UPDATE or DELETE, so after other
    // statements it can still show an earlier count.
    return sqlite3_changes64(db_);
}

std::int64_t SqlConnection::lastInsertRowId() const {
    return db_ != nullptr ? sqlite3_last_insert_rowid(db_) : 0;
}

bool SqlConnection::inTransaction() const {
    return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
}

std::set<std::string> SqlConnection::takeCommittedTables() {
    std::set<std::string> tables;
    // Swapping hands out the set and leaves committedTables_ empty for the next call.
    tables.swap(committedTables_);
    return tables;
}

void SqlConnection::fail(const std::string& context) {
    throw StorageError(StorageError::Kind::sqlite, context + ": " + sqlite3_errmsg(db_),
                       sqlite3_extended_errcode(db_));
}

void SqlConnection::rollbackQuietly() {
    if (!inTransaction()) {
        pendingTables_.clear();
        return;
    }
    try {
        // A failing ROLLBACK is swallowed so the caller can rethrow its own exception.
        execute("ROLLBACK");
    } catch (const StorageError&) {
        pendingTables_.clear();
    }
}

void SqlConnection::commitOrRollbackQuietly() {
    if (!inTransaction()) {
        pendingTables_.clear();
        return;
    }
    try {
        execute("COMMIT");
    } catch (const StorageError&) {
        // If COMMIT fails, the open transaction is rolled back instead, still without throwing.
        rollbackQuietly();
    }
}

void SqlConnection::onUpdate(void* self, int, const char*, const char* table, long long) {
    static_cast<SqlConnection*>(self)->pendingTables_.insert(table);
}

// Any rollback, explicit or done by SQLite itself, empties the pending tables.
void SqlConnection::onRollback(void* self) {
    static_cast<SqlConnection*>(self)->pendingTables_.clear();
}

}  // namespace tolvaren
