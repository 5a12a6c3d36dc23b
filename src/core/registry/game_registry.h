#pragma once

#include "core/registry/game_module.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tolvaren {

// A repeated module id handed to the registry. The message reads
// Duplicate GameModule registration for id "<id>".
class DuplicateGameModuleError : public std::logic_error {
public:
    explicit DuplicateGameModuleError(const QString& id);
    const QString& id() const { return id_; }

private:
    QString id_;
};

// The catalog of playable games: modules keyed by metadata id, in
// registration order. Immutable after construction.
class GameRegistry {
public:
    // Turns a text key into display text (the catalog passes the key resolver).
    using Translate = std::function<QString(const QString& key)>;

    GameRegistry() = default;
    // Registers the modules in list order; throws DuplicateGameModuleError on
    // a repeated id.
    explicit GameRegistry(const std::vector<GameModulePtr>& modules);

    int count() const { return static_cast<int>(modules_.size()); }
    // A copy: changing it changes nothing in the registry.
    std::vector<GameModulePtr> all() const { return modules_; }
    // The module registered under `id`, or null.
    GameModulePtr byId(const QString& id) const;
    std::vector<GameModulePtr> byCategory(GameCategory category) const;
    // Modules whose translated title or description, id or one of whose tags
    // contains the trimmed, lower-cased query; an empty query matches all.
    // Registration order is kept; there is no ranking.
    std::vector<GameModulePtr> search(const QString& query, std::optional<GameCategory> category,
                                      const Translate& translate) const;

private:
    std::vector<GameModulePtr> modules_;
    QHash<QString, std::size_t> indexById_;
};

}  // namespace tolvaren
