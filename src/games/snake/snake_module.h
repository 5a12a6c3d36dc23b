#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Snake: steer a growing snake to the apples on a 16 × 16 board; eligible as
// the daily challenge.
class SnakeModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
