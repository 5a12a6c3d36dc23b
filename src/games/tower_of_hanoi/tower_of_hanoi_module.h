#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Tower of Hanoi: rebuild the disc stack on the right peg; the disc count
// follows the difficulty. Never the daily challenge and never resumed.
class TowerOfHanoiModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
