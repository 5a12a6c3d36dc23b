#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Mini racing: switch lanes to dodge the traffic; the distance driven scores.
class MiniRacingModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    // A red-to-slate tile with a white racing helmet.
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
