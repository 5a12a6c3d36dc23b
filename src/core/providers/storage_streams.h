#pragma once

#include "core/providers/watch_stream.h"
#include "core/storage/storage_error.h"
#include "core/storage/watch_subscription.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>

namespace tolvaren {

// Turns a storage watch (`GameStorage::watchAllStats` and friends) into a
// container stream. Each listener gets a subscription of its own, made by
// `open`; `map` converts the query's rows into the stream's value.
template <typename Rows, typename T>
WatchStream<T> storageWatchStream(std::function<std::unique_ptr<WatchSubscription<Rows>>()> open,
                                  std::function<T(const Rows&)> map) {
    return WatchStream<T>([open = std::move(open), map = std::move(map)](
                              typename WatchStream<T>::DataCallback onData,
                              typename WatchStream<T>::ErrorCallback onError) {
        std::shared_ptr<WatchSubscription<Rows>> subscription = open();
        WatchSubscription<Rows>* raw = subscription.get();
        QObject::connect(raw, &WatchSubscriptionBase::valueChanged, raw, [raw, map, onData] {
            try {
                onData(map(raw->value()));
            } catch (...) {
            }
        });
        QObject::connect(raw, &WatchSubscriptionBase::errorOccurred, raw, [raw, onError] {
            try {
                if (raw->error()) {
                    onError(std::make_exception_ptr(*raw->error()));
                }
            } catch (...) {
            }
        });
        return StreamSubscription([subscription] { subscription->cancel(); });
    });
}

}  // namespace tolvaren
