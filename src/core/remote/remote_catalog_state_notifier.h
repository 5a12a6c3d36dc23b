#pragma once

#include "core/providers/notifier.h"
#include "core/remote/remote_catalog_notifier.h"
#include "core/remote/remote_catalog_snapshot.h"

#include <functional>
#include <memory>

namespace tolvaren {

// The container's face of the remote catalog: its state is the current
// snapshot, published whenever the catalog notifier accepts a newer one.
class RemoteCatalogStateNotifier : public Notifier<RemoteCatalogSnapshot> {
public:
    RemoteCatalogSnapshot build(Ref& ref) override;

    // Asks for a newer catalog in the background; see RemoteCatalogNotifier.
    void refreshInBackground(std::function<void(bool)> onDone = {});
    bool busy() const;

private:
    std::unique_ptr<RemoteCatalogNotifier> catalog_;
};

}  // namespace tolvaren
