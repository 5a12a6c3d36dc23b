#pragma once

#include <exception>
#include <stdexcept>
#include <utility>
#include <variant>

namespace tolvaren {

// The value of a stream entry: still loading, the latest data, or the latest
// error.
template <typename T>
class AsyncValue {
public:
    // Loading.
    AsyncValue() = default;

    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value) {
        AsyncValue result;
        result.state_.template emplace<1>(std::move(value));
        return result;
    }
    static AsyncValue error(std::exception_ptr error) {
        AsyncValue result;
        result.state_.template emplace<2>(std::move(error));
        return result;
    }

    bool isLoading() const { return state_.index() == 0; }
    bool hasData() const { return state_.index() == 1; }
    bool hasError() const { return state_.index() == 2; }

    // The data, or null while loading or failing.
    const T* dataOrNull() const { return std::get_if<1>(&state_); }
    // The error, or null.
    std::exception_ptr failure() const {
        const auto* error = std::get_if<2>(&state_);
        return error != nullptr ? *error : nullptr;
    }
    // The data; rethrows the error; raises std::logic_error while loading.
    const T& requireData() const {
        if (const auto error = failure()) {
            std::rethrow_exception(error);
        }
        if (isLoading()) {
            throw std::logic_error("AsyncValue is still loading");
        }
        return std::get<1>(state_);
    }

private:
    std::variant<std::monostate, T, std::exception_ptr> state_;
};

}  // namespace tolvaren
