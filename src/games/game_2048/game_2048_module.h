#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// 2048: slide and merge numbered tiles on a square board; resumable and
// eligible as the daily challenge.
class Game2048Module : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
