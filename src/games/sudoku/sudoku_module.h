#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

// Sudoku: fill the 9 x 9 grid with notes and hints; resumable, featured and
// eligible as the daily challenge.
class SudokuModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

}  // namespace tolvaren
