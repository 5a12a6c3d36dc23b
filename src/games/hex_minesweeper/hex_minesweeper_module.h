#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Hex minesweeper: minesweeper on 7 x 7 hexagonal tiles, more mines with the
// level; seeded by the session's effectiveSeed. Eligible as the daily
// challenge, not resumable, not featured.
class HexMinesweeperModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
