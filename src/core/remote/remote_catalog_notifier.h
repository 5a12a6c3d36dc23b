#pragma once

#include "core/remote/remote_catalog_snapshot.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace tolvaren {

class RemoteCatalogService;

// Holds the current remote catalog. Built from the cached snapshot (or the
// empty one without a service), it fills the remote texts at once so that a
// cached catalog applies from the first frame; a refresh that brings a newer
// catalog replaces the texts and then the state. UI thread only.
class RemoteCatalogNotifier : public QObject {
    Q_OBJECT

public:
    // `service` may be null: the state then stays empty and refreshes give false.
    explicit RemoteCatalogNotifier(RemoteCatalogService* service, QObject* parent = nullptr);

    const RemoteCatalogSnapshot& state() const { return state_; }
    bool busy() const { return busy_; }

    // Asks the service for a newer catalog. `onDone` receives true when one
    // was published and false otherwise (also, at once, when a refresh is
    // already running or there is no service). Every refresh ends with one
    // call of onDone and one refreshFinished, also when a watcher of
    // changed() throws (the refresh then gives false). Never throws; the
    // flag may be ignored.
    void refreshInBackground(std::function<void(bool)> onDone = {});

signals:
    // The state or the busy flag changed.
    void changed();
    // A refresh ended; `published` as given to onDone.
    void refreshFinished(bool published);

private:
    void complete(std::optional<RemoteCatalogSnapshot> snapshot, const std::function<void(bool)>& onDone);
    void setBusy(bool busy);

    QPointer<RemoteCatalogService> service_;
    RemoteCatalogSnapshot state_;
    bool busy_ = false;
};

}  // namespace tolvaren
