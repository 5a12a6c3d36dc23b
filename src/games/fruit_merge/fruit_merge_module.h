#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Fruit merge: drop fruits into a box where two of a kind merge into a
// bigger one; eligible as the daily challenge.
class FruitMergeModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
