#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Arrow puzzle: tap arrows in the right order until every one has left the
// board; resumable and eligible as the daily challenge.
class ArrowPuzzleModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
