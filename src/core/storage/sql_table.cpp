/*
 * Turns a table description into SQL: the CREATE TABLE text, and INSERT and UPDATE statements
 * whose column names come from the description or the caller's lists, while every value is bound
 * as a parameter and run through SqlConnection::execute. Before a write the given columns are
 * compared with the description, and mistakes throw StorageError of kind writeCheck before SQLite
 * sees the statement.
 */
#include "core/storage/sql_table.h"

#include "core/storage/sql_connection.h"
#include "core/storage/storage_error.h"

#include <algorithm>

namespace tolvaren {

namespace {

std::string quoted(std::string_view identifier) {
    std::string text;
    text.reserve(identifier.size() + 2);
    text += '"';
    text += identifier;
    text += '"';
    return text;
}

// Appends `separator` (after the first item) and `item`.
void appendItem(std::string& sql, std::size_t index, std::string_view separator, std::string_view item) {
    if (index > 0) {
        sql += separator;
    }
    sql += item;
}

std::string_view sqlTypeName(SqlType type) {
    // Every type other than text becomes INTEGER.
    return type == SqlType::text ? "TEXT" : "INTEGER";
}

bool contains(const SqlColumnValues& values, std::string_view name) {
    return std::any_of(values.begin(), values.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

[[noreturn]] void failCheck(std::string_view table, std::string_view column, const char* problem) {
    throw StorageError(StorageError::Kind::writeCheck,
                       std::string(table) + "." + std::string(column) + ": " + problem);
}

}  // namespace

SqlTable::SqlTable(std::string_view name, std::vector<SqlColumn> columns,
                   std::vector<std::string_view> primaryKey)
    : name_(name), columns_(std::move(columns)), primaryKey_(std::move(primaryKey)) {}

std::string SqlTable::createStatement() const {
    std::string sql = "CREATE TABLE IF NOT EXISTS ";
    sql += quoted(name_);
    sql += " (";
    bool hasAutoIncrement = false;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const auto& column = columns_[i];
        if (i > 0) {
            sql += ", ";
        }
        sql += quoted(column.name);
        sql += ' ';
        sql += sqlTypeName(column.type);
        sql += column.nullable ? " NULL" : " NOT NULL";
        // defaultSql and constraint go into the statement as raw SQL text.
        if (!column.defaultSql.empty()) {
            sql += " DEFAULT ";
            sql += column.defaultSql;
        }
        if (!column.constraint.empty()) {
            sql += ' ';
            sql += column.constraint;
        }
        hasAutoIncrement = hasAutoIncrement || column.autoIncrementKey;
    }
    // When any column is flagged autoIncrementKey no table-level PRIMARY KEY is written, and
    // primaryKey_ then serves only as the ON CONFLICT target in insert.
    if (!hasAutoIncrement && !primaryKey_.empty()) {
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < primaryKey_.size(); ++i) {
            appendItem(sql, i, ", ", quoted(primaryKey_[i]));
        }
        sql += ")";
    }
    sql += ");";
    return sql;
}

const SqlColumn& SqlTable::column(std::string_view name) const {
    for (const auto& column : columns_) {
        if (column.name == name) {
            return column;
        }
    }
    // Unknown names throw here, which makes this lookup the name check for both written and where
    // columns.
    failCheck(name_, name, "no such column");
}

void SqlTable::checkValues(const SqlColumnValues& values) const {
    for (const auto& [name, value] : values) {
        const auto& described = column(name);
        // Only an explicit null for a non-nullable column fails; values are not compared with
        // column.type.
        if (!described.nullable && std::holds_alternative<std::nullptr_t>(value)) {
            failCheck(name_, name, "must not be null");
        }
    }
}

void SqlTable::checkRequired(const SqlColumnValues& values) const {
    for (const auto& column : columns_) {
        // A column may be left out only when it is nullable, has a default or is the autoincrement
        // key.
        const bool required = !column.nullable && column.defaultSql.empty() && !column.autoIncrementKey;
        if (required && !contains(values, column.name)) {
            failCheck(name_, column.name, "is required");
        }
    }
}

std::int64_t SqlTable::insert(SqlConnection& connection, const SqlColumnValues& values,
                              SqlConflict conflict) const {
    checkValues(values);
    checkRequired(values);
    // With ignore, a row that breaks a constraint is skipped and execute returns 0.
    std::string sql = conflict == SqlConflict::ignore ? "INSERT OR IGNORE INTO " : "INSERT INTO ";
    sql += quoted(name_) + " (";
    std::string placeholders;
    std::vector<SqlValue> parameters;
    // Each value may be bound twice, once in VALUES and once in SET.
    parameters.reserve(values.size() * 2);
    for (std::size_t i = 0; i < values.size(); ++i) {
        appendItem(sql, i, ", ", quoted(values[i].first));
        placeholders += i > 0 ? ", ?" : "?";
        parameters.push_back(values[i].second);
    }
    sql += ") VALUES (" + placeholders + ")";
    if (conflict == SqlConflict::updateOnKey) {
        // E.g. values id=1, name="a" with key id give ON CONFLICT("id") DO UPDATE SET "id" = ?,
        // "name" = ? and parameters 1, "a", 1, "a".
        sql += " ON CONFLICT(";
        for (std::size_t i = 0; i < primaryKey_.size(); ++i) {
            appendItem(sql, i, ", ", quoted(primaryKey_[i]));
        }
        sql += ") DO UPDATE SET ";
        for (std::size_t i = 0; i < values.size(); ++i) {
            appendItem(sql, i, ", ", quoted(values[i].first) + " = ?");
            parameters.push_back(values[i].second);
        }
    }
    return connection.execute(sql, parameters);
}

std::int64_t SqlTable::update(SqlConnection& connection, const SqlColumnValues& values,
                              const SqlColumnValues& where) const {
    // An empty SET list would be invalid SQL, so it is refused first.
    if (values.empty()) {
        throw StorageError(StorageError::Kind::writeCheck, std::string(name_) + ": an update sets no column");
    }
    checkValues(values);
    for (const auto& entry : where) {
        column(entry.first);
    }
    std::string sql = "UPDATE " + quoted(name_) + " SET ";
    std::vector<SqlValue> parameters;
    for (std::size_t i = 0; i < values.size(); ++i) {
        appendItem(sql, i, ", ", quoted(values[i].first) + " = ?");
        parameters.push_back(values[i].second);
    }
    for (std::size_t i = 0; i < where.size(); ++i) {
        // Conditions are joined with AND; an empty where list gives no WHERE clause, so every row
        // is updated.
        sql += i > 0 ? " AND " : " WHERE ";
        sql += quoted(where[i].first) + " = ?";
        parameters.push_back(where[i].second);
    }
    return connection.execute(sql, parameters);
}

}  // namespace tolvaren
