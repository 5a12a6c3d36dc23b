#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Mahjong solitaire: clear a layered stack of tiles pair by pair, with a
// hint and a free reshuffle; eligible as the daily challenge, not resumable.
class MahjongSolitaireModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
