#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Bubble shooter: aim and shoot bubbles into a hexagonal grid to pop groups
// of three or more; eligible as the daily challenge.
class BubbleShooterModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
