#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Falling blocks: move, turn and drop falling pieces to clear rows in a
// 10 × 20 well; eligible as the daily challenge.
class FallingBlocksModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
