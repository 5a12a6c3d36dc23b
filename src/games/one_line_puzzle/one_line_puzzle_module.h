#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// One-line puzzle: trace a figure in one stroke; one fixed figure per
// difficulty, never the daily challenge and never resumed.
class OneLinePuzzleModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
