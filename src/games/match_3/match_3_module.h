#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Match-3: swap neighbouring gems into lines of three or more and reach the
// target score before the moves run out; eligible as the daily challenge.
class Match3Module : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
