#pragma once

#include "core/providers/listen_options.h"
#include "core/providers/provider_element_base.h"

#include <functional>
#include <utility>

namespace tolvaren {

// An element whose value has the type `V` (what `read` and `watch` of its
// entry give).
template <typename V>
class ValueElement : public ProviderElementBase {
public:
    using ProviderElementBase::ProviderElementBase;

    // The current value; rethrows the failure of the last build.
    V value() const {
        rethrowIfFailed();
        return currentValue();
    }

    // Calls `onChange` with the new value after every change while `context`
    // lives (`options.onError` instead while failing). Exceptions raised by
    // the callbacks are dropped: they never reach the signal that called them.
    QMetaObject::Connection listen(QObject* context, std::function<void(const V&)> onChange,
                                   ListenOptions options) {
        auto deliver = [this, onChange = std::move(onChange), onError = std::move(options.onError)] {
            try {
                if (const auto error = failure()) {
                    if (onError) {
                        onError(error);
                    }
                    return;
                }
                onChange(currentValue());
            } catch (...) {
                // The listener handles its own failures.
            }
        };
        const bool fireImmediately = options.fireImmediately;
        auto connection = QObject::connect(this, &ProviderElementBase::changed, context, deliver);
        if (fireImmediately) {
            deliver();
        }
        return connection;
    }

protected:
    // The value of the last successful build (only called when not failing).
    virtual V currentValue() const = 0;
};

}  // namespace tolvaren
