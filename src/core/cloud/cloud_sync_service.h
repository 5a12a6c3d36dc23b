#pragma once

#include "core/cloud/cloud_sync_result.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

namespace tolvaren {

// Copies statistics, favourites and achievements between devices that hold
// the same sync code. Used on the UI thread only.
class CloudSyncService {
public:
    using SyncCallback = std::function<void(const CloudSyncResult<QDateTime>&)>;

    virtual ~CloudSyncService() = default;

    // The stored sync code; a new one is created and stored when none of at
    // least 6 characters is stored yet.
    virtual CloudSyncResult<QString> getOrCreateSyncCode() = 0;

    // Stores `code` trimmed and in upper case; fails with
    // CloudSyncError::invalidSyncCode (storing nothing) when fewer than 6
    // characters remain.
    virtual CloudSyncResult<void> setSyncCode(const QString& code) = 0;

    // Downloads the snapshot stored under the sync code, merges it into the
    // local data, then uploads the merged local snapshot. `done` receives the
    // local time of completion or the failure, always later on the UI thread's
    // event loop and never when `context` (if given) is destroyed first.
    // A failure that happens after the merge keeps the merged data.
    virtual void syncNow(QObject* context, SyncCallback done) = 0;
};

}  // namespace tolvaren
