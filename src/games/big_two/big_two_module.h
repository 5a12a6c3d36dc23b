#pragma once

#include "core/registry/game_module.h"

namespace tolvaren {

class FrameTicker;
class GameSessionController;

// Big two against three computer players; its view is private to the
// module's source file.
class BigTwoModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    // Always 44 × 44, whatever the size asked.
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The big two view on its frame ticker (the shared one when none), as
// buildGame makes it; for tests that step the frames by hand.
QWidget* buildBigTwoView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker);

}  // namespace tolvaren
