#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Flying bird: flap through the gaps of the pipe pairs scrolling past.
class FlyingBirdModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    // A sky-blue tile with a yellow bird.
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
