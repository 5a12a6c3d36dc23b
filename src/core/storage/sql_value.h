#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tolvaren {

// One SQL value as it is bound to a parameter or read from a column.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

}  // namespace tolvaren
