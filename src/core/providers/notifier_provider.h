#pragma once

#include "core/providers/notifier_element.h"
#include "core/providers/provider_base.h"
#include "core/providers/provider_override.h"

#include <functional>
#include <memory>
#include <utility>

namespace tolvaren {

// A notifier entry: the container makes one `N` (a subclass of
// `Notifier<State>`), runs its `build` for the initial state and exposes the
// state as the entry's value; `readNotifier` gives the object for its
// operations.
//
//     inline const NotifierProvider<PreferencesNotifier> preferencesProvider{"preferencesProvider"};
template <typename N>
class NotifierProvider : public ProviderBase {
public:
    using Element = NotifierElement<N>;
    using Value = typename N::State;
    using Factory = typename Element::Factory;

    explicit NotifierProvider(const char* name, Factory factory = [] { return std::make_shared<N>(); })
        : ProviderBase(name), factory_(std::move(factory)) {}

    // An override that makes another notifier object (a subclass of `N`, or
    // an `N` set up for a test).
    ProviderOverride overrideWith(Factory factory) const {
        return ProviderOverride(*this, std::make_shared<NotifierProvider<N>>(name(), std::move(factory)));
    }

    std::unique_ptr<ProviderElementBase> createElement(ProviderContainer& container,
                                                       const char* elementName) const override {
        return std::make_unique<Element>(container, elementName, factory_);
    }

private:
    Factory factory_;
};

}  // namespace tolvaren
