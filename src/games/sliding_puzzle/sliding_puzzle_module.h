#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// The sliding puzzle: put numbered tiles in order with the blank last;
// resumable and eligible as the daily challenge.
class SlidingPuzzleModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
