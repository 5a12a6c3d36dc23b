#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace tolvaren {

// Deepest nesting of arrays and objects that parseOrderedJson accepts.
inline constexpr int kMaxJsonNesting = 64;

// Parses UTF-8 JSON text into an ordered_json, never throwing. The tree is
// the one ordered_json::parse builds: members in document order, a repeated
// key keeps its first place and takes the last value. Unlike the library's
// own parse, the cost stays linear in the width of an object. Gives none for
// text that is not JSON, ill-formed UTF-8, nesting deeper than
// kMaxJsonNesting, numbers that overflow a double (1e400) and escaped lone
// surrogates.
std::optional<nlohmann::ordered_json> parseOrderedJson(std::string_view text) noexcept;

}  // namespace tolvaren
