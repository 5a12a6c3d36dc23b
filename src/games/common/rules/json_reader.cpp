#include "games/common/rules/json_reader.h"

#include <cmath>

namespace tolvaren {

std::optional<nlohmann::ordered_json> JsonReader::parse(std::string_view text) noexcept {
    try {
        auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded()) return std::nullopt;
        return parsed;
    } catch (...) {
        // Only an allocation failure can get here; it reads as no JSON.
        return std::nullopt;
    }
}

JsonReadStatus JsonReader::floatAsIntegerStatus(double value) {
    // 2^63 is exactly representable. Every whole double at or beyond it came
    // from an integer too large for 64 bits. -2^63 itself is parsed as an
    // integer when written as one, so a float of that value stands for a
    // smaller integer that was rounded up to it.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isinf(value)) return JsonReadStatus::outOfRange;
    if (std::isnan(value) || std::trunc(value) != value) return JsonReadStatus::wrongType;
    if (value >= kTwoTo63 || value <= -kTwoTo63) return JsonReadStatus::outOfRange;
    return JsonReadStatus::wrongType;
}

}  // namespace tolvaren
