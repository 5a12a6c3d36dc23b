#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Sokoban: push every crate onto a target pad; one fixed level per
// difficulty, never the daily challenge and never resumed.
class SokobanModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
