#pragma once

#include "core/providers/provider_base.h"
#include "core/providers/provider_element.h"
#include "core/providers/provider_override.h"
#include "core/providers/ref.h"

#include <functional>
#include <memory>
#include <utility>

namespace tolvaren {

// A plain entry: its build computes a shared value once per (re)build. A
// null value is allowed and means "absent".
//
//     inline const Provider<PreferencesStore> preferencesStoreProvider{
//         "preferencesStoreProvider", [](Ref& ref) {
//             return std::make_shared<PreferencesStore>(ref.watch(sharedPreferencesProvider));
//         }};
template <typename T>
class Provider : public ProviderBase {
public:
    using Value = std::shared_ptr<T>;
    using Element = ProviderElement<T>;
    using Build = typename Element::Build;

    Provider(const char* name, Build build) : ProviderBase(name), build_(std::move(build)) {}

    // An override that yields `value` without building anything.
    ProviderOverride overrideWithValue(Value value) const {
        return overrideWith([value](Ref&) { return value; });
    }

    // An override with a build of its own.
    ProviderOverride overrideWith(Build build) const {
        return ProviderOverride(*this, std::make_shared<Provider<T>>(name(), std::move(build)));
    }

    std::unique_ptr<ProviderElementBase> createElement(ProviderContainer& container,
                                                       const char* elementName) const override {
        return std::make_unique<Element>(container, elementName, build_);
    }

private:
    Build build_;
};

}  // namespace tolvaren
