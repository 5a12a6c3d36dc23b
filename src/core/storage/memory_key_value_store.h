#pragma once

#include "core/storage/key_value_store.h"

#include <QString>

#include <map>
#include <variant>

namespace tolvaren {

// A preferences store in memory, keeping the type of every value. Used by
// tests; `setFailWrites(true)` makes every write (and removal) raise
// `KeyValueStoreError` and leave the contents unchanged.
class MemoryKeyValueStore : public KeyValueStore {
public:
    MemoryKeyValueStore() = default;

    void setFailWrites(bool fail) { failWrites_ = fail; }

    std::optional<QString> getString(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    std::optional<bool> getBool(const QString& key) const override;
    bool contains(const QString& key) const override;

    void setString(const QString& key, const QString& value) override;
    void setInt(const QString& key, qint64 value) override;
    void setBool(const QString& key, bool value) override;
    void remove(const QString& key) override;

private:
    using Value = std::variant<QString, qint64, bool>;

    template <typename T>
    std::optional<T> get(const QString& key) const;
    void checkWritable(const QString& key) const;

    std::map<QString, Value> values_;
    bool failWrites_ = false;
};

}  // namespace tolvaren
