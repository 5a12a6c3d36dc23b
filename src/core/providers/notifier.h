#pragma once

#include "core/providers/provider_element_base.h"
#include "core/providers/ref.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace tolvaren {

template <typename N>
class NotifierElement;

// The base of a notifier entry's object: `build` produces the initial state
// (and runs again whenever an entry it watches changes); the subclass's
// operations replace the state with `setState`, which notifies every watcher,
// also when the new state equals the old one. The object itself is created
// once per container and kept across rebuilds.
template <typename S>
class Notifier {
public:
    using State = S;

    Notifier() = default;
    virtual ~Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    // Produces the state; may watch other entries through `ref`.
    virtual S build(Ref& ref) = 0;

    // The current state. Before the first successful build it rethrows the
    // build's failure (or raises std::logic_error).
    const S& state() const {
        if (!state_) {
            if (element_ != nullptr) {
                element_->rethrowIfFailed();
            }
            throw std::logic_error("Notifier state read before it was built");
        }
        return *state_;
    }

protected:
    // Replaces the state and notifies watchers (not while building: the
    // build's result is the state then).
    void setState(S next) {
        state_.emplace(std::move(next));
        if (element_ != nullptr) {
            element_->valueChanged();
        }
    }

    // Access to other entries from the operations (use `read`, not `watch`).
    // Raises std::logic_error once the container is disposed.
    Ref ref() const {
        if (element_ == nullptr) {
            throw std::logic_error("Notifier used after its container was disposed");
        }
        return Ref(*element_);
    }

private:
    template <typename N>
    friend class NotifierElement;

    std::optional<S> state_;
    ProviderElementBase* element_ = nullptr;
};

}  // namespace tolvaren
