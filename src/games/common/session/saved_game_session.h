#pragma once

#include "games/common/rules/saved_game_reader.h"

#include <functional>

class QObject;

namespace tolvaren {

class GameSessionController;

// The saved-game path of the puzzle views that resume (a view reaches it
// through its SessionLink: restore() and saveWith()):
//
// - restore: on creation the view asks for the stored game without waiting
//   for it. Nothing happens in a daily session. When the stored payload
//   arrives while the view still exists and the session is still playing
//   (or paused) the game it was asked for (no restart since), `offer` gets
//   it; the view builds its engine with the engine's fromJson and keeps the
//   fresh game when that refuses. No saved game, a payload that is not a
//   JSON object and a failing database all count as no saved game. A
//   refused payload is neither deleted nor reported: the next save or
//   restart replaces it.
// - after an accepted move the link's report() sends the game's end to
//   finish and any other move to scheduleAutoSave with the engine's payload
//   taken right after it; an accepted undo auto-saves too.
//
// The session itself drops auto-saves of daily sessions and debounces the
// rest (one write 600 ms after the last request).
class SavedGameSession {
public:
    SavedGameSession() = delete;

    using Offer = std::function<void(const SavedGamePayload& payload)>;

    static void restore(GameSessionController& controller, QObject* view, Offer offer);
};

}  // namespace tolvaren
