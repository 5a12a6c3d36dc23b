#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Screw puzzle: move bolts into empty holes until every plate has dropped;
// eligible as the daily challenge, not resumable.
class ScrewPuzzleModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
