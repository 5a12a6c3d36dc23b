/*
 * Holds one result row as values in select order beside a shared list of column names, and finds a
 * column by name with a linear search. The typed readers check which alternative the variant holds
 * and throw StorageError rather than convert.
 */
#include "core/storage/sql_row.h"

#include "core/storage/storage_error.h"

namespace tolvaren {

namespace {

[[noreturn]] void failColumn(std::string_view column, const char* problem) {
    throw StorageError(StorageError::Kind::sqlite,
                       "column " + std::string(column) + " " + problem);
}

}  // namespace

SqlRow::SqlRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<SqlValue> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

const SqlValue& SqlRow::at(std::string_view column) const {
    for (std::size_t i = 0; i < columns_->size(); ++i) {
        // The first column with the name wins, so a later column of the same name can be read only
        // by index.
        if ((*columns_)[i] == column) {
            return values_[i];
        }
    }
    failColumn(column, "is not in the result");
}

bool SqlRow::isNull(std::string_view column) const {
    return std::holds_alternative<std::nullptr_t>(at(column));
}

std::int64_t SqlRow::integer(std::string_view column) const {
    const auto& value = at(column);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return *number;
    }
    failColumn(column, "does not hold an integer");
}

std::optional<std::int64_t> SqlRow::optionalInteger(std::string_view column) const {
    // A null reads as absent, while any other non-integer value still throws; the name is looked
    // up twice.
    if (isNull(column)) {
        return std::nullopt;
    }
    return integer(column);
}

std::string SqlRow::text(std::string_view column) const {
    const auto& value = at(column);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    failColumn(column, "does not hold text");
}

std::optional<std::string> SqlRow::optionalText(std::string_view column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    return text(column);
}

}  // namespace tolvaren
