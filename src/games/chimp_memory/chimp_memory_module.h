#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// The chimp memory test: numbers flashed on a 5 x 5 grid, tapped in order from memory; more numbers with the
// level. Seeded by the session's effectiveSeed; eligible as the daily challenge, not resumable, not featured.
class ChimpMemoryModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
