#pragma once

#include <functional>

namespace tolvaren {

// One listener's hold on a `WatchStream`. Cancelling (or destroying) it
// stops delivery at once, also of events already on their way. Move-only;
// use on the UI thread.
class StreamSubscription {
public:
    StreamSubscription() = default;
    explicit StreamSubscription(std::function<void()> cancel);
    ~StreamSubscription();

    StreamSubscription(StreamSubscription&& other) noexcept;
    StreamSubscription& operator=(StreamSubscription&& other) noexcept;
    StreamSubscription(const StreamSubscription&) = delete;
    StreamSubscription& operator=(const StreamSubscription&) = delete;

    // Stops delivery; a second call does nothing.
    void cancel();
    bool isActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

}  // namespace tolvaren
