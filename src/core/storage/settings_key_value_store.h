#pragma once

#include "core/storage/key_value_store.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace tolvaren {

// The preferences store on QSettings. Every write is synced to disk at once
// and raises `KeyValueStoreError` when the file cannot be written; the store
// then reopens the file, so that a later write that succeeds is not reported
// as failed (Qt may keep the unstored value in its cache of the file and
// write it with that later write). File
// formats such as INI keep no types, so a stored integer or flag comes back
// as text and is converted on reading; text that is not a valid integer or
// flag reads as absent for those types.
class SettingsKeyValueStore : public KeyValueStore {
public:
    // The application's standard settings location (organization and
    // application name of the running application).
    SettingsKeyValueStore();
    // An INI file at `filePath` (for tests and tools).
    explicit SettingsKeyValueStore(const QString& filePath);

    std::optional<QString> getString(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    std::optional<bool> getBool(const QString& key) const override;
    bool contains(const QString& key) const override;

    void setString(const QString& key, const QString& value) override;
    void setInt(const QString& key, qint64 value) override;
    void setBool(const QString& key, bool value) override;
    void remove(const QString& key) override;

private:
    void write(const QString& key, const QVariant* value);
    std::unique_ptr<QSettings> open() const;

    // Empty for the standard location.
    QString filePath_;
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tolvaren
