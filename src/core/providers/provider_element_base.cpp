/*
 * Runs an entry's build with its failures caught. It tracks the dependencies, hooks and
 * connections of the current build and releases them before each rebuild and at disposal. A
 * dependency's `changed` signal triggers a rebuild followed by this element's own `changed`. View
 * watches live in a per-context hash apart from the build's connections, so they outlast rebuilds
 * and end only at disposal or when the context is destroyed.
 */
#include "core/providers/provider_element_base.h"

#include <algorithm>
#include <utility>

namespace tolvaren {

ProviderElementBase::ProviderElementBase(ProviderContainer& container, const char* name)
    : container_(&container), name_(name) {}

ProviderElementBase::~ProviderElementBase() = default;

void ProviderElementBase::rethrowIfFailed() const {
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void ProviderElementBase::build() {
    // The previous build's connections, dependencies and hooks go first; on the first build these
    // lists are empty.
    releaseBuild();
    failure_ = nullptr;
    building_ = true;
    try {
        performBuild();
    } catch (...) {
        // The element keeps whatever value `performBuild` had set before it threw, and the failure
        // is rethrown on read until a later build succeeds.
        failure_ = std::current_exception();
    }
    building_ = false;
}

void ProviderElementBase::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the release, so a hook that causes `valueChanged` or a dependency change is
    // ignored.
    disposed_ = true;
    releaseBuild();
    for (const auto& connection : std::as_const(contextWatches_)) {
        disconnect(connection);
    }
    contextWatches_.clear();
    detach();
}

void ProviderElementBase::addDependency(ProviderElementBase* dependency) {
    // Watching the same entry twice in one build adds a single connection, so each change of that
    // entry causes one rebuild, not two.
    if (dependency == this ||
        std::find(dependencies_.begin(), dependencies_.end(), dependency) != dependencies_.end()) {
        return;
    }
    dependencies_.push_back(dependency);
    // This connection belongs to the current build and is cut by `releaseBuild`, and the next
    // build registers it again.
    buildConnections_.push_back(connect(dependency, &ProviderElementBase::changed, this,
                                        [this] { dependencyChanged(); }));
}

void ProviderElementBase::addHook(std::function<void()> hook) {
    hooks_.push_back(std::move(hook));
}

void ProviderElementBase::addBuildConnection(const QMetaObject::Connection& connection) {
    buildConnections_.push_back(connection);
}

void ProviderElementBase::watchFrom(QObject* context, std::function<void()> onChange) {
    if (disposed_) {
        return;
    }
    const auto existing = contextWatches_.find(context);
    if (existing != contextWatches_.end()) {
        // Only the callback connection is replaced; the `destroyed` handler is connected once per
        // context, on its first watch.
        disconnect(existing.value());
    } else {
        // Forget the context when it goes; its connections end with it.
        connect(context, &QObject::destroyed, this, [this, context] { contextWatches_.remove(context); });
    }
    // The watcher is the connection's context, so Qt ends the connection when the watcher is
    // destroyed.
    contextWatches_.insert(context, connect(this, &ProviderElementBase::changed, context,
                                            [onChange = std::move(onChange)] {
                                                try {
                                                    onChange();
                                                } catch (...) {
                                                    // A view's refresh handles its own failures.
                                                }
                                            }));
}

void ProviderElementBase::valueChanged() {
    if (building_ || disposed_) {
        return;
    }
    // A value reported from outside a build replaces any failure left by the last build.
    failure_ = nullptr;
    emit changed();
}

void ProviderElementBase::releaseBuild() {
    for (const auto& connection : buildConnections_) {
        disconnect(connection);
    }
    buildConnections_.clear();
    dependencies_.clear();
    releaseResources();
    // The hooks are swapped out before they run, so a hook that adds a hook or releases again
    // cannot change the list being walked, and each hook runs once.
    auto hooks = std::exchange(hooks_, {});
    for (auto& hook : hooks) {
        try {
            hook();
        } catch (...) {
            // Every hook runs even when one fails.
        }
    }
}

void ProviderElementBase::dependencyChanged() {
    // A change made by this element's own build is not a reason to build
    // again; after disposal nothing changes any more.
    if (building_ || disposed_) {
        return;
    }
    // `changed` is emitted after the rebuild even when it failed, so watchers see the new failure
    // too.
    build();
    emit changed();
}

}  // namespace tolvaren
