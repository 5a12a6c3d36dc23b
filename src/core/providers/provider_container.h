#pragma once

#include "core/providers/listen_options.h"
#include "core/providers/provider_base.h"
#include "core/providers/provider_element_base.h"
#include "core/providers/provider_override.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tolvaren {

// The reactive service container: it holds one element per entry, created on
// the first read, watch or listen and then kept until the container is
// disposed. See docs/container.md for how entries are declared and used.
//
// Access from the UI thread only. Entry kinds (each with its own header):
// `Provider<T>` (plain), `NotifierProvider<N>` (notifier) and
// `StreamProvider<T>` (stream of asynchronous values).
class ProviderContainer : public QObject {
    Q_OBJECT

public:
    // At most one override per entry; a second one raises
    // std::invalid_argument.
    explicit ProviderContainer(std::vector<ProviderOverride> overrides = {}, QObject* parent = nullptr);
    ~ProviderContainer() override;

    // The entry's current value, creating the entry on first use. Rethrows
    // the entry's failure.
    template <typename P>
    typename P::Value read(const P& provider) {
        return element(provider)->value();
    }

    // The notifier object of a notifier entry (for its operations).
    template <typename P>
    auto readNotifier(const P& provider) {
        return element(provider)->notifier();
    }

    // For views: the entry's current value, and `onChange` is called after
    // each change until `context` is destroyed. One watch per context and
    // entry; watching again (as a view does on each refresh) replaces the
    // callback. The subscription is made before the value is read, so a view
    // that catches a failure here still hears of the recovery.
    template <typename P>
    typename P::Value watch(QObject* context, const P& provider, std::function<void()> onChange) {
        auto* target = element(provider);
        target->watchFrom(context, std::move(onChange));
        return target->value();
    }

    // Calls `onChange` with each new value until `context` is destroyed or
    // the returned connection is disconnected.
    template <typename P>
    QMetaObject::Connection listen(const P& provider, QObject* context,
                                   std::function<void(const typename P::Value&)> onChange,
                                   ListenOptions options = {}) {
        return element(provider)->listen(context, std::move(onChange), std::move(options));
    }

    // Releases every entry, dependents before the entries they depend on,
    // running each disposal hook exactly once. Afterwards every access raises
    // std::logic_error. Also done by the destructor. Must not be called from
    // inside a change callback.
    void dispose();
    bool isDisposed() const { return disposed_; }

    // The typed element of an entry, created and built on first use.
    template <typename P>
    typename P::Element* element(const P& provider) {
        return static_cast<typename P::Element*>(elementFor(provider));
    }

    // The element of an entry, created and built on first use. Raises
    // std::logic_error after disposal and for an entry that depends on
    // itself (an entry that is asked for while it is being built).
    ProviderElementBase* elementFor(const ProviderBase& provider);

private:
    std::vector<ProviderOverride> overrideList_;
    std::unordered_map<const ProviderBase*, const ProviderBase*> overrides_;
    std::unordered_map<const ProviderBase*, std::unique_ptr<ProviderElementBase>> elements_;
    // Elements in the order their first build ended: an entry's
    // dependencies end before it, so disposal runs backwards.
    std::vector<ProviderElementBase*> buildOrder_;
    bool disposed_ = false;
};

}  // namespace tolvaren
