/*
 * A RemoteCatalogCache kept in a QHash. load returns nullopt for an absent key. save stores text
 * unless failSave is set, and sync succeeds unless failSync is set.
 */
#pragma once

#include "core/remote/remote_catalog_cache.h"

#include <QHash>

namespace tolvaren::testing {

// A preferences cache in memory whose writes can be made to fail.
class MemoryCatalogCache : public RemoteCatalogCache {
public:
    std::optional<QString> load(const QString& key) const override {
        const auto found = values.constFind(key);
        if (found == values.constEnd()) return std::nullopt;
        return *found;
    }
    bool save(const QString& key, const QString& text) override {
        // Counted before the failure check, so saveCount includes failed writes.
        ++saveCount;
        if (failSave) return false;
        values.insert(key, text);
        return true;
    }
    bool sync() override { return !failSync; }

    QHash<QString, QString> values;
    bool failSave = false;
    bool failSync = false;
    int saveCount = 0;
};

}  // namespace tolvaren::testing
