#include "core/remote/remote_catalog_notifier.h"

#include "core/remote/remote_catalog_service.h"
#include "core/remote/remote_l10n_registry.h"

#include <memory>
#include <utility>

namespace tolvaren {
namespace {

void report(const std::function<void(bool)>& onDone, bool published) noexcept {
    if (!onDone) return;
    try {
        onDone(published);
    } catch (...) {
        // A caller that does not wait must never see a failure.
    }
}

}  // namespace

RemoteCatalogNotifier::RemoteCatalogNotifier(RemoteCatalogService* service, QObject* parent)
    : QObject(parent), service_(service) {
    if (service_) state_ = service_->loadCached();
    RemoteL10nRegistry::replaceFromSnapshot(state_);
}

void RemoteCatalogNotifier::refreshInBackground(std::function<void(bool)> onDone) {
    if (busy_ || !service_) {
        report(onDone, false);
        return;
    }
    // Whatever fails on the way, the refresh ends once: by the service's
    // answer or by the failure, whichever comes first.
    QPointer<RemoteCatalogNotifier> self(this);
    auto ended = std::make_shared<bool>(false);
    auto end = [self, onDone, ended](std::optional<RemoteCatalogSnapshot> snapshot) {
        if (*ended) return;
        *ended = true;
        if (self) self->complete(std::move(snapshot), onDone);
    };
    try {
        setBusy(true);
        service_->fetchIfNewer(state_.version, end);
    } catch (...) {
        end(std::nullopt);
    }
}

void RemoteCatalogNotifier::complete(std::optional<RemoteCatalogSnapshot> snapshot,
                                     const std::function<void(bool)>& onDone) {
    bool published = false;
    if (snapshot) {
        try {
            // The texts first, so that watchers rebuilt on the new state find them.
            RemoteL10nRegistry::replaceFromSnapshot(*snapshot);
            state_ = std::move(*snapshot);
            published = true;
        } catch (...) {
            // The table is swapped in whole, so a failure leaves the old texts.
        }
    }
    busy_ = false;
    // A watcher that throws must not keep the refresh from ending: the
    // refresh then counts as failed, and onDone still hears of it once.
    try {
        emit changed();
    } catch (...) {
        published = false;
    }
    try {
        emit refreshFinished(published);
    } catch (...) {
        // Its other listeners miss it; the caller below does not.
    }
    report(onDone, published);
}

void RemoteCatalogNotifier::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    emit changed();
}

}  // namespace tolvaren
