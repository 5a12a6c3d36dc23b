#pragma once

#include "core/cloud/cloud_sync_result.h"

#include <QString>

#include <memory>

namespace tolvaren {

class KeyValueStore;

// The sync code in the preferences store ("tolvaren_sync_code"). A generated
// code is 12 characters from an alphabet without I, O, 0 and 1, drawn with
// the system's cryptographically secure generator. The code is a secret: it
// never appears in an error message.
class SyncCodeStore {
public:
    static constexpr const char* preferenceKey = "tolvaren_sync_code";
    static constexpr const char* alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static constexpr int generatedLength = 12;
    static constexpr int minimumLength = 6;

    explicit SyncCodeStore(std::shared_ptr<KeyValueStore> preferences);

    // The stored code when it has at least 6 characters, unchanged; otherwise
    // a new code, stored (replacing the shorter value) before it is returned.
    CloudSyncResult<QString> getOrCreate();

    // Stores `code` trimmed and upper-cased when at least 6 characters remain.
    CloudSyncResult<void> set(const QString& code);

    // A new random code (not stored).
    static QString generate();

private:
    std::shared_ptr<KeyValueStore> preferences_;
};

}  // namespace tolvaren
