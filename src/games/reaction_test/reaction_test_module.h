#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Reaction test: five measured reactions to a panel turning from red to
// green; the faster the average, the higher the score.
class ReactionTestModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
