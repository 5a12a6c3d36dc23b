#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Tap battle: a tapping tug-of-war against the computer or a second player
// on the same screen.
class TapBattleModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
