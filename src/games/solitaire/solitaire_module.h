#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Klondike solitaire on the card table: one or three cards a draw by
// difficulty; eligible as the daily challenge, not resumable.
class SolitaireModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
