#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Whack-a-mole: 35 seconds of moles, golden moles and bombs popping up in a
// field of holes; eligible as the daily challenge.
class WhackAMoleModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
