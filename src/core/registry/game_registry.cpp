/*
 * Builds and queries the game catalog. The constructor copies the modules into a vector in list
 * order and maps each id to its vector index, throwing DuplicateGameModuleError at the first
 * repeated id. byId uses that index for a constant-time lookup, while byCategory and search scan
 * the vector so results keep registration order.
 */
#include "core/registry/game_registry.h"

namespace tolvaren {
namespace {

QString duplicateMessage(const QString& id) {
    return QStringLiteral("Duplicate GameModule registration for id \"") + id + QStringLiteral("\".");
}

}  // namespace

// The message is converted to std::string for std::logic_error, while id() returns the original
// QString.
DuplicateGameModuleError::DuplicateGameModuleError(const QString& id)
    : std::logic_error(duplicateMessage(id).toStdString()), id_(id) {}

GameRegistry::GameRegistry(const std::vector<GameModulePtr>& modules) {
    modules_.reserve(modules.size());
    indexById_.reserve(static_cast<qsizetype>(modules.size()));
    for (const auto& module : modules) {
        const QString& id = module->metadata().id;
        // The check runs before anything is stored for this module, and a throw abandons the whole
        // registry since the constructor never finishes.
        if (indexById_.contains(id)) {
            throw DuplicateGameModuleError(id);
        }
        // modules_.size() taken before push_back is the position the module is about to occupy.
        indexById_.insert(id, modules_.size());
        modules_.push_back(module);
    }
}

GameModulePtr GameRegistry::byId(const QString& id) const {
    const auto it = indexById_.constFind(id);
    return it == indexById_.constEnd() ? nullptr : modules_[it.value()];
}

std::vector<GameModulePtr> GameRegistry::byCategory(GameCategory category) const {
    std::vector<GameModulePtr> result;
    for (const auto& module : modules_) {
        if (module->metadata().category == category) {
            result.push_back(module);
        }
    }
    return result;
}

std::vector<GameModulePtr> GameRegistry::search(const QString& query,
                                                std::optional<GameCategory> category,
                                                const Translate& translate) const {
    // The query is trimmed and lower-cased once, and every field is lower-cased before comparing,
    // so "  Snake " matches the id "snake".
    const QString q = query.trimmed().toLower();
    std::vector<GameModulePtr> result;
    for (const auto& module : modules_) {
        const GameMetadata& meta = module->metadata();
        // The category filter runs before the empty-query shortcut, so an empty query with a
        // category returns that whole category.
        if (category && meta.category != *category) {
            continue;
        }
        if (q.isEmpty()) {
            result.push_back(module);
            continue;
        }
        const QString title = translate(meta.titleKey).toLower();
        const QString description = translate(meta.descriptionKey).toLower();
        bool matches = title.contains(q) || description.contains(q) || meta.id.toLower().contains(q);
        // Tags are checked only when title, description and id all failed, and the loop stops at
        // the first matching tag.
        for (qsizetype i = 0; !matches && i < meta.tags.size(); ++i) {
            matches = meta.tags[i].toLower().contains(q);
        }
        if (matches) {
            result.push_back(module);
        }
    }
    return result;
}

}  // namespace tolvaren
