#pragma once

#include "core/remote/remote_catalog_cache.h"

#include <memory>

namespace tolvaren {

class KeyValueStore;

// The remote catalog's cache in the preferences store.
class PreferencesCatalogCache : public RemoteCatalogCache {
public:
    explicit PreferencesCatalogCache(std::shared_ptr<KeyValueStore> store);

    std::optional<QString> load(const QString& key) const override;
    bool save(const QString& key, const QString& text) override;
    bool sync() override;

private:
    std::shared_ptr<KeyValueStore> store_;
};

}  // namespace tolvaren
