/*
 * Declares the ludo module, which answers the GameModule calls for metadata, rule keys and the
 * game and icon widgets.
 */
#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

class LudoModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    // Always 44 × 44, whatever the size asked.
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
