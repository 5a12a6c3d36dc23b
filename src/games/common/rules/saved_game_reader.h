#pragma once

#include "games/common/rules/json_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvaren {

// The saved game of a resumable puzzle: a JSON object whose members keep the
// order in which the engine wrote them.
using SavedGamePayload = nlohmann::ordered_json;

// The reading rules every resumable engine's fromJson follows:
// - the payload must be a JSON object;
// - each member the engine needs must be present and of its type (integers
//   within 64 bits); `required` marks the payload unreadable otherwise;
// - a member with a default may be absent or null (`orDefault`), but any
//   other type still makes the payload unreadable;
// - counts (moves, mistakes, points) go through `count` or `requiredCount`,
//   which hold a value below 0 at 0;
// - the engine's own consistency rules (lengths, ranges) go through `check`;
// - when anything failed, fromJson gives no saved game and the player gets a
//   fresh one. Nothing here throws.
//
// Reads after the first failure return default values and change nothing,
// so a fromJson can read every member and test ok() once.
class SavedGameReader {
public:
    // The payload must outlive the reader.
    explicit SavedGameReader(const SavedGamePayload& payload);
    explicit SavedGameReader(SavedGamePayload&&) = delete;

    template <typename T>
    T required(std::string_view key) {
        if (!ok()) return T{};
        auto read = JsonReader::member<T>(payload_, key);
        if (!read.ok()) {
            fail(read.status(), key);
            return T{};
        }
        return read.take();
    }

    template <typename T>
    T orDefault(std::string_view key, T fallback) {
        if (!ok()) return fallback;
        auto read = JsonReader::member<std::optional<T>>(payload_, key);
        if (read.status() == JsonReadStatus::absent) return fallback;
        if (!read.ok()) {
            fail(read.status(), key);
            return fallback;
        }
        auto value = read.take();
        return value ? std::move(*value) : std::move(fallback);
    }

    // A count the game only ever raises from 0 (moves, mistakes, points):
    // absent or null means 0. No game reaches a count below 0, and such a
    // saved count would lift a score that falls as the count grows, so it is
    // held at 0.
    std::int64_t count(std::string_view key) { return heldAtZero(orDefault<std::int64_t>(key, 0)); }
    // The same for a count the payload must hold.
    std::int64_t requiredCount(std::string_view key) { return heldAtZero(required<std::int64_t>(key)); }
    static std::int64_t heldAtZero(std::int64_t count) { return std::max<std::int64_t>(0, count); }

    // A rule of the engine's own; false makes the payload unreadable.
    void check(bool rule);

    bool ok() const { return status_ == JsonReadStatus::ok; }
    // The first failure (wrongType for a failed check), and the member it
    // concerned (empty for a check or a payload that is not an object).
    JsonReadStatus failure() const { return status_; }
    const std::string& failedKey() const { return failedKey_; }

private:
    void fail(JsonReadStatus status, std::string_view key);

    const SavedGamePayload& payload_;
    JsonReadStatus status_ = JsonReadStatus::ok;
    std::string failedKey_;
};

}  // namespace tolvaren
