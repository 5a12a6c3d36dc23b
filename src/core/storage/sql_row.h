#pragma once

#include "core/storage/sql_value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaren {

// One result row; columns are read by name. A column that is absent or holds
// a value of another type than asked for fails with a StorageError.
class SqlRow {
public:
    SqlRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<SqlValue> values);

    std::size_t size() const { return values_.size(); }
    // The value of the column at `index` (select order).
    const SqlValue& at(std::size_t index) const { return values_.at(index); }
    const SqlValue& at(std::string_view column) const;
    bool isNull(std::string_view column) const;

    std::int64_t integer(std::string_view column) const;
    std::optional<std::int64_t> optionalInteger(std::string_view column) const;
    std::string text(std::string_view column) const;
    std::optional<std::string> optionalText(std::string_view column) const;

private:
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<SqlValue> values_;
};

}  // namespace tolvaren
