#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Block puzzle: place tray pieces on a square board and clear full rows and
// columns; resumable and eligible as the daily challenge.
class BlockPuzzleModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
