#pragma once

#include <QString>

#include <optional>

namespace tolvaren {

// The slice of the preferences store that the remote catalog uses: one text
// under one key. Writes report whether they succeeded; none of these throws.
class RemoteCatalogCache {
public:
    virtual ~RemoteCatalogCache() = default;

    // The text stored under the key; none when there is none.
    virtual std::optional<QString> load(const QString& key) const = 0;
    // Stores the text; false when the store refused it.
    virtual bool save(const QString& key, const QString& text) = 0;
    // Makes earlier saves durable; false when that failed.
    virtual bool sync() = 0;
};

}  // namespace tolvaren
