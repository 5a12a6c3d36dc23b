#pragma once

#include "core/registry/game_metadata.h"

#include <QStringList>

#include <memory>

class QWidget;

namespace tolvaren {

class GameSessionController;

// The contract every game fulfils. Implementations are immutable and hold no
// state, so one instance may be shared by any number of registries.
class GameModule {
public:
    virtual ~GameModule() = default;

    virtual const GameMetadata& metadata() const = 0;

    // Text keys of the rules, normally three; the first doubles as the quick guide.
    virtual QStringList ruleKeys() const = 0;

    // The playing view, bound to the session of this visit. The caller owns
    // the widget through its parent.
    virtual QWidget* buildGame(QWidget* parent, GameSessionController* controller) const = 0;

    // The catalog icon, drawn to fit a square of `size` logical pixels.
    virtual QWidget* buildIcon(int size, QWidget* parent) const = 0;

    // Called when the game frame closes; the frame does not wait for it.
    virtual void onGameClosed() const {}
};

using GameModulePtr = std::shared_ptr<const GameModule>;

}  // namespace tolvaren
