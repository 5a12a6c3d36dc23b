#pragma once

#include "core/providers/stream_subscription.h"
#include "core/providers/watch_stream.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

// The producing end of a `WatchStream<T>`: `add` and `addError` may be called
// from any thread; the events reach the listeners later on the UI thread, in
// the order they were added, through the application's event loop. Each
// event goes to the listeners subscribed when it is delivered. Create,
// subscribe to and destroy the controller on the UI thread; once it is
// destroyed, nothing more is delivered.
template <typename T>
class StreamController {
public:
    StreamController() : shared_(std::make_shared<Shared>()) {}
    ~StreamController() {
        std::lock_guard lock(shared_->mutex);
        shared_->pending.clear();
        shared_->listeners.clear();
    }
    StreamController(const StreamController&) = delete;
    StreamController& operator=(const StreamController&) = delete;

    void add(T value) { post(Event{std::move(value), nullptr}); }
    void addError(std::exception_ptr error) { post(Event{std::nullopt, std::move(error)}); }

    WatchStream<T> stream() const {
        std::weak_ptr<Shared> weak = shared_;
        return WatchStream<T>([weak](typename WatchStream<T>::DataCallback onData,
                                     typename WatchStream<T>::ErrorCallback onError) {
            auto shared = weak.lock();
            if (!shared) {
                return StreamSubscription();
            }
            std::uint64_t id = 0;
            {
                std::lock_guard lock(shared->mutex);
                id = ++shared->lastId;
                shared->listeners.push_back(Listener{id, std::move(onData), std::move(onError)});
            }
            return StreamSubscription([weak, id] {
                if (auto owner = weak.lock()) {
                    std::lock_guard lock(owner->mutex);
                    std::erase_if(owner->listeners, [id](const Listener& listener) { return listener.id == id; });
                }
            });
        });
    }

    // How many subscriptions are active.
    int listenerCount() const {
        std::lock_guard lock(shared_->mutex);
        return static_cast<int>(shared_->listeners.size());
    }

private:
    struct Event {
        std::optional<T> value;
        std::exception_ptr error;
    };
    struct Listener {
        std::uint64_t id;
        typename WatchStream<T>::DataCallback onData;
        typename WatchStream<T>::ErrorCallback onError;
    };
    struct Shared {
        mutable std::mutex mutex;
        std::deque<Event> pending;
        std::vector<Listener> listeners;
        std::uint64_t lastId = 0;
    };

    void post(Event event) {
        {
            std::lock_guard lock(shared_->mutex);
            shared_->pending.push_back(std::move(event));
        }
        std::weak_ptr<Shared> weak = shared_;
        auto* app = QCoreApplication::instance();
        if (app == nullptr) {
            deliverPending(weak);
            return;
        }
        QMetaObject::invokeMethod(app, [weak] { deliverPending(weak); }, Qt::QueuedConnection);
    }

    // Runs on the UI thread: hands every pending event to the listeners that
    // are still subscribed at the moment of each call.
    static void deliverPending(const std::weak_ptr<Shared>& weak) {
        auto shared = weak.lock();
        if (!shared) {
            return;
        }
        while (true) {
            std::optional<Event> event;
            std::vector<std::uint64_t> ids;
            {
                std::lock_guard lock(shared->mutex);
                if (shared->pending.empty()) {
                    return;
                }
                event.emplace(std::move(shared->pending.front()));
                shared->pending.pop_front();
                for (const auto& listener : shared->listeners) {
                    ids.push_back(listener.id);
                }
            }
            for (const auto id : ids) {
                std::function<void()> call;
                {
                    std::lock_guard lock(shared->mutex);
                    for (const auto& listener : shared->listeners) {
                        if (listener.id != id) {
                            continue;
                        }
                        if (event->error) {
                            call = [onError = listener.onError, error = event->error] { onError(error); };
                        } else {
                            call = [onData = listener.onData, &value = *event->value] { onData(value); };
                        }
                    }
                }
                if (call) {
                    try {
                        call();
                    } catch (...) {
                        // The listener handles its own failures.
                    }
                }
            }
        }
    }

    std::shared_ptr<Shared> shared_;
};

}  // namespace tolvaren
