#pragma once

#include <exception>
#include <functional>

namespace tolvaren {

// How a listener registered with `listen` is called.
struct ListenOptions {
    // Call the listener once right away with the current value (or the
    // current failure), then on every change.
    bool fireImmediately = false;
    // Called instead of the listener while the entry is failing. Without it a
    // failure is not reported to this listener.
    std::function<void(std::exception_ptr)> onError = nullptr;
};

}  // namespace tolvaren
