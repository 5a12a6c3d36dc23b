/*
 * Keeps the sync code in the preferences store. getOrCreate returns a stored code that is long
 * enough or replaces it with a fresh one from generate; set normalizes a typed code first. Both
 * write through store, which maps KeyValueStoreError to a preferences error and lets other
 * exceptions through.
 */
#include "core/cloud/sync_code_store.h"

#include "core/storage/key_value_store.h"
#include "core/storage/key_value_store_error.h"

#include <QList>
#include <QRandomGenerator>

#include <cstring>
#include <utility>

namespace tolvaren {

namespace {

const QString kKey = QString::fromLatin1(SyncCodeStore::preferenceKey);

// Characters as the player sees them (a character outside the BMP counts once).
qsizetype characterCount(const QString& text) {
    // For example five letters plus one emoji are 7 UTF-16 units but count 6 here, enough for the
    // minimum.
    return text.toUcs4().size();
}

CloudSyncResult<void> store(KeyValueStore& preferences, const QString& code) {
    try {
        preferences.setString(kKey, code);
    } catch (const KeyValueStoreError&) {
        return CloudSyncResult<void>::failure(CloudSyncError::preferences());
    }
    return CloudSyncResult<void>::success();
}

}  // namespace

SyncCodeStore::SyncCodeStore(std::shared_ptr<KeyValueStore> preferences) : preferences_(std::move(preferences)) {}

QString SyncCodeStore::generate() {
    const auto alphabetSize = static_cast<quint32>(std::strlen(alphabet));
    QString code;
    code.reserve(generatedLength);
    for (int i = 0; i < generatedLength; ++i) {
        // bounded draws uniformly below the alphabet's length, so each position is one of its 32
        // characters.
        code.append(QLatin1Char(alphabet[QRandomGenerator::system()->bounded(alphabetSize)]));
    }
    return code;
}

CloudSyncResult<QString> SyncCodeStore::getOrCreate() {
    const auto stored = preferences_->getString(kKey);
    // A stored code is returned as stored, without trimming or upper-casing. A missing code or one
    // of 5 characters is replaced.
    if (stored && characterCount(*stored) >= minimumLength) {
        return CloudSyncResult<QString>::success(*stored);
    }
    const QString code = generate();
    const auto written = store(*preferences_, code);
    if (!written.ok()) {
        return CloudSyncResult<QString>::failure(written.error());
    }
    return CloudSyncResult<QString>::success(code);
}

CloudSyncResult<void> SyncCodeStore::set(const QString& code) {
    // For example " abc123 " becomes "ABC123", 6 characters, and is stored.
    const QString normalized = code.trimmed().toUpper();
    if (characterCount(normalized) < minimumLength) {
        return CloudSyncResult<void>::failure(CloudSyncError::invalidSyncCode());
    }
    return store(*preferences_, normalized);
}

}  // namespace tolvaren
