#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Number connect: draw a path between the two cells of every number pair by
// press and drag. Eligible as the daily challenge, not resumable, not
// featured.
class NumberConnectModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
