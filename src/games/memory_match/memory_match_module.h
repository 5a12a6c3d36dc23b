#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Memory match: turn cards two at a time to find every pair, with points
// rising along a run of matches; eligible as the daily challenge, not resumable.
class MemoryMatchModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
