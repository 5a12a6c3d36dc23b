/*
 * Creates each entry's element on first access, built from an override's replacement when one
 * targets the entry. Elements are disposed in reverse order of their finished builds.
 */
#include "core/providers/provider_container.h"

#include <QThread>

#include <stdexcept>
#include <string>
#include <utility>

namespace tolvaren {

ProviderContainer::ProviderContainer(std::vector<ProviderOverride> overrides, QObject* parent)
    : QObject(parent), overrideList_(std::move(overrides)) {
    // `overrides_` points into `overrideList_`, a member vector that is not changed afterwards, so
    // these pointers stay valid for the container's life.
    for (const auto& entry : overrideList_) {
        const bool inserted = overrides_.emplace(&entry.target(), &entry.replacement()).second;
        if (!inserted) {
            throw std::invalid_argument(std::string("More than one override of ") + entry.target().name());
        }
    }
}

ProviderContainer::~ProviderContainer() {
    dispose();
}

void ProviderContainer::dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so a disposal hook that reads an entry gets std::logic_error instead of creating
    // a fresh element.
    disposed_ = true;
    for (auto it = buildOrder_.rbegin(); it != buildOrder_.rend(); ++it) {
        (*it)->dispose();
    }
    buildOrder_.clear();
    elements_.clear();
}

ProviderElementBase* ProviderContainer::elementFor(const ProviderBase& provider) {
    Q_ASSERT(QThread::currentThread() == thread());
    if (disposed_) {
        throw std::logic_error(std::string("Read of ") + provider.name() + " after the container was disposed");
    }
    const auto found = elements_.find(&provider);
    if (found != elements_.end()) {
        // An element that is still building was reached again through its own build chain.
        if (found->second->isBuilding()) {
            throw std::logic_error(std::string("Cyclic dependency: ") + provider.name() +
                                   " depends on itself");
        }
        return found->second.get();
    }
    const auto replaced = overrides_.find(&provider);
    const ProviderBase& source = replaced != overrides_.end() ? *replaced->second : provider;
    // The element takes the requested entry's name even when it is built from the replacement, so
    // error messages name the overridden entry.
    auto created = source.createElement(*this, provider.name());
    ProviderElementBase* element = created.get();
    // Registered before the build so that a cycle is seen as one.
    elements_.emplace(&provider, std::move(created));
    // `build` keeps a failure instead of throwing, so a failed element stays registered and later
    // reads rethrow. It is pushed after its build, so the entries it created during that build
    // come earlier in `buildOrder_`.
    element->build();
    buildOrder_.push_back(element);
    return element;
}

}  // namespace tolvaren
