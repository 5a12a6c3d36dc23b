#pragma once

#include "core/providers/ref.h"
#include "core/providers/value_element.h"

#include <functional>
#include <memory>
#include <utility>

namespace tolvaren {

// The element of a notifier entry: the notifier object (made once by the
// factory) and, as its value, the notifier's state.
template <typename N>
class NotifierElement : public ValueElement<typename N::State> {
public:
    using State = typename N::State;
    using Factory = std::function<std::shared_ptr<N>()>;

    NotifierElement(ProviderContainer& container, const char* name, Factory factory)
        : ValueElement<State>(container, name), factory_(std::move(factory)) {}

    // The notifier object. Rethrows the failure when it could not be made.
    std::shared_ptr<N> notifier() const {
        if (!notifier_) {
            this->rethrowIfFailed();
        }
        return notifier_;
    }

protected:
    void performBuild() override {
        if (!notifier_) {
            notifier_ = factory_();
            notifier_->element_ = this;
        }
        Ref ref(*this);
        State initial = notifier_->build(ref);
        notifier_->state_.emplace(std::move(initial));
    }

    State currentValue() const override { return notifier_->state(); }

    void detach() override {
        if (notifier_) {
            notifier_->element_ = nullptr;
        }
    }

private:
    Factory factory_;
    std::shared_ptr<N> notifier_;
};

}  // namespace tolvaren
