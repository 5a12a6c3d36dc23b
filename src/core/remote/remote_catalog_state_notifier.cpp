/*
 * Puts a RemoteCatalogNotifier behind the container's notifier. build makes a fresh one for the
 * watched service and copies its state out on each changed signal that brings a different
 * snapshot. refreshInBackground and busy forward to it, answering false when build has not run.
 */
#include "core/remote/remote_catalog_state_notifier.h"

#include "core/providers/providers.h"

#include <QObject>

namespace tolvaren {

RemoteCatalogSnapshot RemoteCatalogStateNotifier::build(Ref& ref) {
    const std::shared_ptr<RemoteCatalogService> service = ref.watch(remoteCatalogServiceProvider);
    catalog_ = std::make_unique<RemoteCatalogNotifier>(service.get());
    RemoteCatalogNotifier* catalog = catalog_.get();
    QObject::connect(catalog, &RemoteCatalogNotifier::changed, catalog, [this, catalog] {
        if (!(catalog->state() == state())) {
            setState(catalog->state());
        }
    });
    return catalog->state();
}

void RemoteCatalogStateNotifier::refreshInBackground(std::function<void(bool)> onDone) {
    if (!catalog_) {
        if (onDone) onDone(false);
        return;
    }
    catalog_->refreshInBackground(std::move(onDone));
}

bool RemoteCatalogStateNotifier::busy() const {
    return catalog_ && catalog_->busy();
}

}  // namespace tolvaren
