#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Parking jam: drive the cars out of a jammed lot in the right order;
// eligible as the daily challenge, not resumable.
class ParkingJamModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
