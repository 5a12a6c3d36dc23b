#pragma once

#include "core/providers/provider_base.h"
#include "core/providers/provider_override.h"

#include <memory>
#include <utility>

namespace tolvaren {

// What the entry kinds share: an entry of kind `Self` makes elements of type
// `E` from one recipe (a build function or a notifier factory) of type
// `Recipe`, and an override is the same kind of entry with another recipe.
template <typename Self, typename E, typename Recipe>
class TypedProvider : public ProviderBase {
public:
    using Element = E;

    TypedProvider(const char* name, Recipe recipe) : ProviderBase(name), recipe_(std::move(recipe)) {}

    // An override with a recipe of its own (for tests, or to inject what the
    // start-up provides).
    ProviderOverride overrideWith(Recipe recipe) const {
        return ProviderOverride(*this, std::make_shared<Self>(name(), std::move(recipe)));
    }

    std::unique_ptr<ProviderElementBase> createElement(ProviderContainer& container,
                                                       const char* elementName) const override {
        return std::make_unique<Element>(container, elementName, recipe_);
    }

private:
    Recipe recipe_;
};

}  // namespace tolvaren
