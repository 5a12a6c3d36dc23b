#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Simon: repeat a growing sequence of four lit pads up to the level's length. Seeded by the session's
// effectiveSeed; eligible as the daily challenge, not resumable, featured.
class SimonSequenceModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
