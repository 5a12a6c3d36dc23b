#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Minesweeper: clear a square minefield with a safe first reveal; flags by
// long press, right click or Flag mode. Featured, eligible as the daily
// challenge, not resumable.
class MinesweeperModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
