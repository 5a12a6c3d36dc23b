/*
 * Reads and writes one level's remote overrides. Each of the three optional integers is filled
 * through readInt, which accepts snake_case or camelCase keys and the lenient forms of
 * remoteAsInt. toJson writes back only the fields that hold a value.
 */
#include "core/remote/remote_level_override.h"

#include "core/remote/remote_json_reading.h"

namespace tolvaren {
namespace {

std::optional<qint64> readInt(const nlohmann::ordered_json& object, std::string_view key, std::string_view twin) {
    const nlohmann::ordered_json* value = remoteMember(object, key, twin);
    // Missing or null gives none before remoteAsInt runs. A present but unreadable value, such as
    // "abc", also gives none.
    return value == nullptr ? std::nullopt : remoteAsInt(*value);
}

}  // namespace

RemoteLevelOverride RemoteLevelOverride::fromJson(const nlohmann::ordered_json& object) {
    RemoteLevelOverride result;
    result.seedOffset = readInt(object, "seed_offset", "seedOffset");
    result.targetScore = readInt(object, "target_score", "targetScore");
    result.maxMoves = readInt(object, "max_moves", "maxMoves");
    return result;
}

nlohmann::ordered_json RemoteLevelOverride::toJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    if (seedOffset) object["seed_offset"] = *seedOffset;
    if (targetScore) object["target_score"] = *targetScore;
    if (maxMoves) object["max_moves"] = *maxMoves;
    return object;
}

}  // namespace tolvaren
