#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tolvaren {

// The platform's key-value preferences store: texts, integers and flags
// under string keys. A read of a missing key, or of a key that holds another
// type, gives absent. Writes complete when the store has accepted the value
// and raise `KeyValueStoreError` when it could not be stored. UI thread only.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual std::optional<qint64> getInt(const QString& key) const = 0;
    virtual std::optional<bool> getBool(const QString& key) const = 0;
    virtual bool contains(const QString& key) const = 0;

    virtual void setString(const QString& key, const QString& value) = 0;
    virtual void setInt(const QString& key, qint64 value) = 0;
    virtual void setBool(const QString& key, bool value) = 0;
    // Removing a missing key does nothing.
    virtual void remove(const QString& key) = 0;
};

}  // namespace tolvaren
