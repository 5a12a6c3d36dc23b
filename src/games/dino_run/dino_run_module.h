#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Dino run: jump the cacti coming ever faster; the distance run scores.
class DinoRunModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    // A green tile with a white running figure.
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
