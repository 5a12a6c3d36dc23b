#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Fruit slice: cut the thrown fruits, never a bomb, and drop no more than two.
class FruitSliceModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    // A red-to-amber tile with white scissors.
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
