#pragma once

#include "core/storage/sql_value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvaren {

class SqlConnection;

enum class SqlType { text, integer, dateTime, boolean };

// One column of a table: the SQL name, its type, whether it may hold NULL,
// its DEFAULT expression (empty for none) and an extra constraint (empty for
// none). Date-times and booleans are stored as INTEGER.
struct SqlColumn {
    std::string_view name;
    SqlType type;
    bool nullable = false;
    std::string_view defaultSql = {};
    std::string_view constraint = {};
    bool autoIncrementKey = false;
};

// A partial row: the columns a write sets, by SQL column name. Columns that
// are left out take their SQL default on insert and keep their value on update.
using SqlColumnValues = std::vector<std::pair<std::string_view, SqlValue>>;

enum class SqlConflict {
    fail,            // a plain INSERT: a key conflict is an error
    ignore,          // INSERT OR IGNORE
    updateOnKey,     // INSERT ... ON CONFLICT (primary key) DO UPDATE SET every given column
};

// A table descriptor: builds the CREATE statement and the write statements
// from the column list, and checks every write before it reaches SQLite (a
// required column missing on insert, or NULL for a NOT NULL column, fails
// with a StorageError naming the column; so does a column the table lacks).
class SqlTable {
public:
    SqlTable(std::string_view name, std::vector<SqlColumn> columns,
             std::vector<std::string_view> primaryKey);

    std::string_view name() const { return name_; }
    const std::vector<SqlColumn>& columns() const { return columns_; }
    const std::vector<std::string_view>& primaryKey() const { return primaryKey_; }

    std::string createStatement() const;

    // Returns the number of rows written.
    std::int64_t insert(SqlConnection& connection, const SqlColumnValues& values,
                        SqlConflict conflict = SqlConflict::fail) const;
    // UPDATE ... SET the given columns WHERE every `where` column equals its value.
    std::int64_t update(SqlConnection& connection, const SqlColumnValues& values,
                        const SqlColumnValues& where) const;

private:
    const SqlColumn& column(std::string_view name) const;
    void checkValues(const SqlColumnValues& values) const;
    void checkRequired(const SqlColumnValues& values) const;

    std::string_view name_;
    std::vector<SqlColumn> columns_;
    std::vector<std::string_view> primaryKey_;
};

}  // namespace tolvaren
