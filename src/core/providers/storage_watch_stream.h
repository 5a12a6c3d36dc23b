#pragma once

#include "core/providers/stream_subscription.h"
#include "core/providers/watch_stream.h"
#include "core/storage/storage_error.h"
#include "core/storage/watch_subscription.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tolvaren {

// A container stream over a storage watch query. Each listener opens its own
// watch with `open` (for instance `storage->watchAllStats()`); every value of
// the watch goes to the listener through `convert`, every failed query as the
// StorageError. Cancelling the listener's subscription ends the watch.
template <typename T, typename Source, typename Convert>
WatchStream<T> storageWatchStream(std::function<std::unique_ptr<WatchSubscription<Source>>()> open,
                                  Convert convert) {
    return WatchStream<T>([open = std::move(open), convert = std::move(convert)](
                              typename WatchStream<T>::DataCallback onData,
                              typename WatchStream<T>::ErrorCallback onError) {
        std::shared_ptr<WatchSubscription<Source>> watch = open();
        auto* source = watch.get();
        QObject::connect(source, &WatchSubscriptionBase::valueChanged, source, [source, onData, convert] {
            try {
                onData(convert(source->value()));
            } catch (...) {
                // The listener handles its own failures.
            }
        });
        QObject::connect(source, &WatchSubscriptionBase::errorOccurred, source, [source, onError] {
            try {
                onError(std::make_exception_ptr(*source->error()));
            } catch (...) {
                // The listener handles its own failures.
            }
        });
        return StreamSubscription([watch]() mutable {
            watch->cancel();
            watch.reset();
        });
    });
}

// As above, handing each value on unchanged.
template <typename T>
WatchStream<T> storageWatchStream(std::function<std::unique_ptr<WatchSubscription<T>>()> open) {
    return storageWatchStream<T, T>(std::move(open), [](const T& value) { return value; });
}

}  // namespace tolvaren
