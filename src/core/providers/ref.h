#pragma once

#include "core/providers/listen_options.h"
#include "core/providers/provider_container.h"
#include "core/providers/provider_element_base.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace tolvaren {

// What an entry's build (and a notifier's operations) use to reach other
// entries. A light handle on the element being built; copy it freely while
// that element lives.
class Ref {
public:
    explicit Ref(ProviderElementBase& element) : element_(&element) {}

    // The value of `provider`; this entry is rebuilt whenever it changes.
    // Only while building. The dependency is recorded before the value is
    // read, so an entry that catches a failure here is still rebuilt when
    // the other entry recovers.
    template <typename P>
    typename P::Value watch(const P& provider) const {
        if (!element_->isBuilding()) {
            throw std::logic_error(std::string("watch of ") + provider.name() + " outside the build of " +
                                   element_->name());
        }
        auto* dependency = element_->container().element(provider);
        element_->addDependency(dependency);
        return dependency->value();
    }

    // The value of `provider`, once, without a dependency.
    template <typename P>
    typename P::Value read(const P& provider) const {
        return element_->container().element(provider)->value();
    }

    // The notifier object of a notifier entry.
    template <typename P>
    auto readNotifier(const P& provider) const {
        return element_->container().element(provider)->notifier();
    }

    // Calls `onChange` with each new value of `provider` without rebuilding
    // this entry; the listener ends when this entry's build is released.
    template <typename P>
    void listen(const P& provider, std::function<void(const typename P::Value&)> onChange,
                ListenOptions options = {}) const {
        auto* source = element_->container().element(provider);
        element_->addBuildConnection(source->listen(element_, std::move(onChange), std::move(options)));
    }

    // Runs `hook` once when this build is released (the entry is rebuilt or
    // the container is disposed).
    void onDispose(std::function<void()> hook) const { element_->addHook(std::move(hook)); }

private:
    ProviderElementBase* element_;
};

}  // namespace tolvaren
