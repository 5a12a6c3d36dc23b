#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Water sort: pour coloured liquids between tubes until each holds one
// colour; resumable and eligible as the daily challenge.
class WaterSortModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
