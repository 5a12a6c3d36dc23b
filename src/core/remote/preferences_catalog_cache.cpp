/*
 * Backs the remote catalog's cache with a shared key-value store: load reads the string straight
 * through, save turns a standard exception from the store into false, and sync reports success
 * without touching the store.
 */
#include "core/remote/preferences_catalog_cache.h"

#include "core/storage/key_value_store.h"

#include <exception>
#include <utility>

namespace tolvaren {

PreferencesCatalogCache::PreferencesCatalogCache(std::shared_ptr<KeyValueStore> store) : store_(std::move(store)) {}

std::optional<QString> PreferencesCatalogCache::load(const QString& key) const {
    return store_->getString(key);
}

bool PreferencesCatalogCache::save(const QString& key, const QString& text) {
    try {
        store_->setString(key, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Every write of the store is durable once it returns.
bool PreferencesCatalogCache::sync() {
    return true;
}

}  // namespace tolvaren
