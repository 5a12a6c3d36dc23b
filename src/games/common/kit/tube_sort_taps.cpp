/*
 * Decides what a tap on a tube does. The tap is ignored unless the session is playing and the
 * index is in range; otherwise it picks, drops or tries a move, with sounds played only when the
 * controller has audio.
 */
#include "games/common/kit/tube_sort_taps.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"

namespace tolvaren {

bool tubeSortTap(GameSessionController* controller, const SortTubes& tubes, std::optional<int> picked, int index,
                 const std::function<bool(int, int)>& tryMove,
                 const std::function<void(std::optional<int>)>& select) {
    if (!controller || controller->status() != GameSessionStatus::playing) {
        return false;
    }
    if (index < 0 || index >= static_cast<int>(tubes.size())) {
        return false;
    }
    GameAudio* audio = controller->audio();
    if (!picked) {
        if (tubes[static_cast<std::size_t>(index)].empty()) {
            return false;
        }
        if (audio) audio->playTap();
        select(index);
        // Picking moves nothing, so the result is false.
        return false;
    }
    if (*picked == index) {
        select(std::nullopt);
        return false;
    }
    if (!tryMove(*picked, index)) {
        if (audio) audio->playError();
        // After a refused move, the tapped tube becomes the pick, or nothing when it is empty.
        select(tubes[static_cast<std::size_t>(index)].empty() ? std::nullopt : std::optional<int>(index));
        return false;
    }
    if (audio) audio->playMerge();
    return true;
}

}  // namespace tolvaren
