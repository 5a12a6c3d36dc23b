#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Spider solitaire on the card table: one, two or four suits by
// difficulty; eligible as the daily challenge, not resumable.
class SpiderSolitaireModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
