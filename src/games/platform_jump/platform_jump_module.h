#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Platform jump: steer a bouncing ball up from platform to platform.
class PlatformJumpModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    // A teal-to-blue tile with a white upward arrow in a circle.
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
