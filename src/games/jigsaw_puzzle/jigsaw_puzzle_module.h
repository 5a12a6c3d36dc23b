#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Jigsaw puzzle: exchange pieces of a painted landscape until each sits in
// its home slot; eligible as the daily challenge, not resumable.
class JigsawPuzzleModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
