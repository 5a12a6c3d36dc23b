/*
 * Holds one cancel callback and runs it at most once: cancel, destruction and move assignment all
 * go through cancel(), which empties the field before calling it, so a moved-from or cancelled
 * subscription does nothing more.
 */
#include "core/providers/stream_subscription.h"

#include <utility>

namespace tolvaren {

StreamSubscription::StreamSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

StreamSubscription::~StreamSubscription() {
    cancel();
}

StreamSubscription::StreamSubscription(StreamSubscription&& other) noexcept
    : cancel_(std::exchange(other.cancel_, nullptr)) {}

StreamSubscription& StreamSubscription::operator=(StreamSubscription&& other) noexcept {
    if (this != &other) {
        // The subscription being replaced is ended first, so assigning over an active one never
        // leaks its delivery.
        cancel();
        cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
}

void StreamSubscription::cancel() {
    if (auto cancel = std::exchange(cancel_, nullptr)) {
        try {
            cancel();
        } catch (...) {
            // Cancelling never fails for the caller.
        }
    }
}

}  // namespace tolvaren
