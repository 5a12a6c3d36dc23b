/*
 * Gives registry tests a GameModule that carries only metadata. fakeModule derives the title and
 * description keys from the id, sets the category and tags, and wraps the result in a shared
 * FakeGameModule. idsOf reduces a module list to its ids in list order, so tests can compare
 * registry contents as plain string lists.
 */
#pragma once

#include "core/registry/game_module.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace tolvaren::testing {

// A module made of metadata alone, for registry tests.
class FakeGameModule : public GameModule {
public:
    explicit FakeGameModule(GameMetadata metadata) : metadata_(std::move(metadata)) {}

    const GameMetadata& metadata() const override { return metadata_; }
    // A single rule key made from the id, e.g. "chess" gives "chess_r1".
    QStringList ruleKeys() const override { return {metadata_.id + "_r1"}; }
    // Ignores the controller and returns an empty widget owned by parent.
    QWidget* buildGame(QWidget* parent, GameSessionController*) const override { return new QWidget(parent); }
    QWidget* buildIcon(int size, QWidget* parent) const override {
        auto* icon = new QWidget(parent);
        icon->setFixedSize(size, size);
        return icon;
    }

private:
    GameMetadata metadata_;
};

// Keys follow the pattern id + "_title" and id + "_desc", so "chess" gets "chess_title" and
// "chess_desc". GameRegistrySearch's text map relies on this naming.
inline GameModulePtr fakeModule(const QString& id, GameCategory category = GameCategory::puzzle,
                                QStringList tags = {}) {
    GameMetadata metadata;
    metadata.id = id;
    metadata.titleKey = id + "_title";
    metadata.descriptionKey = id + "_desc";
    metadata.category = category;
    metadata.tags = std::move(tags);
    return std::make_shared<FakeGameModule>(std::move(metadata));
}

inline QStringList idsOf(const std::vector<GameModulePtr>& modules) {
    QStringList ids;
    for (const auto& module : modules) {
        ids.append(module->metadata().id);
    }
    return ids;
}

}  // namespace tolvaren::testing
