#pragma once

#include "core/providers/stream_subscription.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tolvaren {

// A source of values (and errors) over time that delivers on the UI thread,
// such as a database query that reports its rows again after every change.
// It is only a way to subscribe: `listen` hands over two callbacks and gets a
// `StreamSubscription`; each subscription is independent. Producers make one
// with `StreamController<T>::stream()`, from Qt signals with `fromSignals`,
// or from any subscribe function of their own that keeps the rules: deliver
// on the UI thread, and never call a callback after its subscription was
// cancelled.
template <typename T>
class WatchStream {
public:
    using DataCallback = std::function<void(const T&)>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;
    using Subscribe = std::function<StreamSubscription(DataCallback, ErrorCallback)>;

    // A stream that never delivers anything.
    WatchStream() = default;
    explicit WatchStream(Subscribe subscribe) : subscribe_(std::move(subscribe)) {}

    // Starts delivery to `onData` (and `onError`, when given) until the
    // returned subscription is cancelled or destroyed.
    [[nodiscard]] StreamSubscription listen(DataCallback onData, ErrorCallback onError = {}) const {
        if (!subscribe_) {
            return {};
        }
        if (!onError) {
            onError = [](std::exception_ptr) {};
        }
        return subscribe_(std::move(onData), std::move(onError));
    }

    // A stream of the values that `sender` emits with `dataSignal` (one
    // argument convertible to `const T&`) and the errors it emits with
    // `errorSignal` (one std::exception_ptr argument). Signals from other
    // threads are queued to the UI thread; a cancelled subscription receives
    // nothing more, not even what was already queued.
    template <typename Sender, typename DataSignal, typename ErrorSignal>
    static WatchStream fromSignals(Sender* sender, DataSignal dataSignal, ErrorSignal errorSignal) {
        return WatchStream(subscribeToSignals(sender, dataSignal, errorSignal));
    }

    // As `fromSignals`, for a sender that reports no errors.
    template <typename Sender, typename DataSignal>
    static WatchStream fromSignal(Sender* sender, DataSignal dataSignal) {
        return WatchStream(subscribeToSignals(sender, dataSignal, nullptr));
    }

private:
    template <typename Sender, typename DataSignal, typename ErrorSignal>
    static Subscribe subscribeToSignals(Sender* sender, DataSignal dataSignal, ErrorSignal errorSignal) {
        QPointer<Sender> guarded(sender);
        return [guarded, dataSignal, errorSignal](DataCallback onData, ErrorCallback onError) {
            if (guarded.isNull()) {
                return StreamSubscription();
            }
            // The receiver lives on the subscribing (UI) thread; deleting it
            // also drops the events still queued for it.
            auto receiver = std::make_shared<QObject>();
            QObject::connect(guarded.data(), dataSignal, receiver.get(), [onData](const T& value) {
                try {
                    onData(value);
                } catch (...) {
                    // The listener handles its own failures.
                }
            });
            if constexpr (!std::is_same_v<ErrorSignal, std::nullptr_t>) {
                QObject::connect(guarded.data(), errorSignal, receiver.get(),
                                 [onError](std::exception_ptr error) {
                                     try {
                                         onError(error);
                                     } catch (...) {
                                         // The listener handles its own failures.
                                     }
                                 });
            }
            return StreamSubscription([receiver]() mutable { receiver.reset(); });
        };
    }

    Subscribe subscribe_;
};

}  // namespace tolvaren
