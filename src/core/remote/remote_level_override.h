#pragma once

#include <nlohmann/json.hpp>

#include <QtGlobal>

#include <optional>

namespace tolvaren {

// The remote catalog's settings for one level of one game.
struct RemoteLevelOverride {
    std::optional<qint64> seedOffset;  // mixed into the level seed
    std::optional<qint64> targetScore;
    std::optional<qint64> maxMoves;

    // Reads "seed_offset", "target_score" and "max_moves" (or their camelCase
    // twins) as integers; anything unreadable stays absent.
    static RemoteLevelOverride fromJson(const nlohmann::ordered_json& object);
    // Only the present fields, in snake_case.
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const RemoteLevelOverride&, const RemoteLevelOverride&) = default;
};

}  // namespace tolvaren
