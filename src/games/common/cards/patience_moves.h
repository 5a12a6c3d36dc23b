#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

namespace tolvaren {

class GameSessionController;

// The tap sound of a patience move, when there is a session with audio.
void playPatienceTap(GameSessionController* controller);

// After an accepted patience move (klondike, spider): the tap sound and the
// score report, then, unless that closed `view`, `show()` and, when `won()`,
// the session finished won with `score`.
void reportPatienceMove(GameSessionController* controller, QObject* view, qint64 score,
                        const std::function<void()>& show, const std::function<bool()>& won);

}  // namespace tolvaren
