#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Hangman: a hidden word found letter by letter before six misses complete the figure. Seeded by the session's
// effectiveSeed alone; eligible as the daily challenge, not resumable, not featured.
class HangmanModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
