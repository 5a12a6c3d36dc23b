/*
 * Keeps preferences in a map from key to a variant of text, integer or flag, so a value reads back
 * only as the type it was written with. Every set and remove calls checkWritable before touching
 * the map, so with failing writes on, KeyValueStoreError is thrown and the contents stay as they
 * were.
 */
#include "core/storage/memory_key_value_store.h"

#include "core/storage/key_value_store_error.h"

namespace tolvaren {

template <typename T>
std::optional<T> MemoryKeyValueStore::get(const QString& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    // A key held as another type reads as absent; e.g. after setInt("a", 3), getString("a") is
    // absent while contains("a") is true.
    if (const auto* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<QString> MemoryKeyValueStore::getString(const QString& key) const {
    return get<QString>(key);
}

std::optional<qint64> MemoryKeyValueStore::getInt(const QString& key) const {
    return get<qint64>(key);
}

std::optional<bool> MemoryKeyValueStore::getBool(const QString& key) const {
    return get<bool>(key);
}

bool MemoryKeyValueStore::contains(const QString& key) const {
    return values_.count(key) > 0;
}

void MemoryKeyValueStore::setString(const QString& key, const QString& value) {
    checkWritable(key);
    values_[key] = value;
}

void MemoryKeyValueStore::setInt(const QString& key, qint64 value) {
    checkWritable(key);
    values_[key] = value;
}

void MemoryKeyValueStore::setBool(const QString& key, bool value) {
    checkWritable(key);
    values_[key] = value;
}

void MemoryKeyValueStore::remove(const QString& key) {
    checkWritable(key);
    values_.erase(key);
}

void MemoryKeyValueStore::checkWritable(const QString& key) const {
    if (failWrites_) {
        throw KeyValueStoreError::writeFailed(key);
    }
}

}  // namespace tolvaren
