#pragma once

#include "core/storage/storage_error.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace tolvaren {

// The outcome of one storage operation: its value, or the StorageError that
// stopped it. For operations without a value (T = void) the value is
// std::monostate.
template <typename T>
class StorageResult {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    static StorageResult success(Value value) { return StorageResult(std::move(value)); }
    static StorageResult failure(StorageError error) { return StorageResult(std::move(error)); }

    bool ok() const { return outcome_.index() == 0; }

    // The value; throws the StorageError when the operation failed.
    const Value& value() const {
        if (!ok()) {
            throw std::get<1>(outcome_);
        }
        return std::get<0>(outcome_);
    }
    Value takeValue() {
        if (!ok()) {
            throw std::get<1>(outcome_);
        }
        return std::move(std::get<0>(outcome_));
    }

    // The error; only meaningful when !ok().
    const StorageError& error() const { return std::get<1>(outcome_); }

private:
    explicit StorageResult(Value value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    explicit StorageResult(StorageError error) : outcome_(std::in_place_index<1>, std::move(error)) {}

    std::variant<Value, StorageError> outcome_;
};

}  // namespace tolvaren
