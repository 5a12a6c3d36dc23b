#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Gold miner: a swinging claw reels in gems, gold and stones to reach the
// level's money goal within ten shots; eligible as the daily challenge.
class GoldMinerModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
