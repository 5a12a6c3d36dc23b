#pragma once

#include "core/providers/async_value.h"
#include "core/providers/ref.h"
#include "core/providers/stream_subscription.h"
#include "core/providers/value_element.h"
#include "core/providers/watch_stream.h"

#include <functional>
#include <utility>

namespace tolvaren {

// The element of a stream entry: subscribes to the stream its build returns
// and keeps the latest event as an `AsyncValue`. A failing build becomes the
// error value, so reading a stream entry never throws. The subscription ends
// when the entry is rebuilt or disposed.
template <typename T>
class StreamElement : public ValueElement<AsyncValue<T>> {
public:
    using Build = std::function<WatchStream<T>(Ref&)>;

    StreamElement(ProviderContainer& container, const char* name, Build build)
        : ValueElement<AsyncValue<T>>(container, name), build_(std::move(build)) {}

protected:
    void performBuild() override {
        value_ = AsyncValue<T>::loading();
        WatchStream<T> stream;
        try {
            Ref ref(*this);
            stream = build_(ref);
        } catch (...) {
            value_ = AsyncValue<T>::error(std::current_exception());
            return;
        }
        subscription_ = stream.listen(
            [this](const T& data) {
                value_ = AsyncValue<T>::data(data);
                this->valueChanged();
            },
            [this](std::exception_ptr error) {
                value_ = AsyncValue<T>::error(std::move(error));
                this->valueChanged();
            });
    }

    AsyncValue<T> currentValue() const override { return value_; }

    void releaseResources() override { subscription_.cancel(); }

private:
    Build build_;
    AsyncValue<T> value_;
    StreamSubscription subscription_;
};

}  // namespace tolvaren
