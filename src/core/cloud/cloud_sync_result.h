#pragma once

#include "core/cloud/cloud_sync_error.h"

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace tolvaren {

// The outcome of one cloud sync operation: its value, or the CloudSyncError
// that stopped it. Operations without a value (T = void) hold std::monostate.
template <typename T>
class CloudSyncResult {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    static CloudSyncResult success(Value value = {}) { return CloudSyncResult(std::move(value)); }
    static CloudSyncResult failure(CloudSyncError error) { return CloudSyncResult(std::move(error)); }

    bool ok() const { return outcome_.index() == 0; }

    // The value; raises std::logic_error when the operation failed.
    const Value& value() const {
        if (!ok()) {
            throw std::logic_error("CloudSyncResult::value() of a failure");
        }
        return std::get<0>(outcome_);
    }

    // The error; raises std::logic_error when the operation succeeded.
    const CloudSyncError& error() const {
        if (ok()) {
            throw std::logic_error("CloudSyncResult::error() of a success");
        }
        return std::get<1>(outcome_);
    }

private:
    explicit CloudSyncResult(Value value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    explicit CloudSyncResult(CloudSyncError error) : outcome_(std::in_place_index<1>, std::move(error)) {}

    std::variant<Value, CloudSyncError> outcome_;
};

}  // namespace tolvaren
