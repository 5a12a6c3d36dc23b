#pragma once

#include "core/providers/provider_element.h"
#include "core/providers/ref.h"
#include "core/providers/typed_provider.h"

#include <memory>

namespace tolvaren {

// A plain entry: its build computes a shared value once per (re)build. A
// null value is allowed and means "absent".
//
//     inline const Provider<PreferencesStore> preferencesStoreProvider{
//         "preferencesStoreProvider", [](Ref& ref) {
//             return std::make_shared<PreferencesStore>(ref.watch(sharedPreferencesProvider));
//         }};
//
// `overrideWith(build)` replaces the build in one container.
template <typename T>
class Provider : public TypedProvider<Provider<T>, ProviderElement<T>, typename ProviderElement<T>::Build> {
public:
    using Value = std::shared_ptr<T>;
    using Build = typename ProviderElement<T>::Build;

    using TypedProvider<Provider<T>, ProviderElement<T>, Build>::TypedProvider;

    // An override that yields `value` without building anything.
    ProviderOverride overrideWithValue(Value value) const {
        return this->overrideWith([value](Ref&) { return value; });
    }
};

}  // namespace tolvaren
