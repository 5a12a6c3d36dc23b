#pragma once

#include "core/providers/notifier_element.h"
#include "core/providers/typed_provider.h"

#include <memory>
#include <utility>

namespace tolvaren {

// A notifier entry: the container makes one `N` (a subclass of
// `Notifier<State>`), runs its `build` for the initial state and exposes the
// state as the entry's value; `readNotifier` gives the object for its
// operations.
//
//     inline const NotifierProvider<PreferencesNotifier> preferencesProvider{"preferencesProvider"};
//
// `overrideWith(factory)` makes another notifier object in one container (a
// subclass of `N`, or an `N` set up for a test).
template <typename N>
class NotifierProvider
    : public TypedProvider<NotifierProvider<N>, NotifierElement<N>, typename NotifierElement<N>::Factory> {
public:
    using Value = typename N::State;
    using Factory = typename NotifierElement<N>::Factory;

    explicit NotifierProvider(const char* name, Factory factory = [] { return std::make_shared<N>(); })
        : TypedProvider<NotifierProvider<N>, NotifierElement<N>, Factory>(name, std::move(factory)) {}
};

}  // namespace tolvaren
