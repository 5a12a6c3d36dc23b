/*
 * Gives the shared tail of a patience move: the tap sound, the score report, a redraw and the win
 * check. QPointer guards are used because each call into the session may delete the session or the
 * view.
 */
#include "games/common/cards/patience_moves.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"

#include <QPointer>

namespace tolvaren {

void playPatienceTap(GameSessionController* controller) {
    if (controller && controller->audio()) {
        controller->audio()->playTap();
    }
}

void reportPatienceMove(GameSessionController* controller, QObject* view, qint64 score,
                        const std::function<void()>& show, const std::function<bool()>& won) {
    // The QPointer goes null if the controller is destroyed, so the later calls skip it instead of
    // using a dangling pointer.
    const QPointer<GameSessionController> session(controller);
    playPatienceTap(session);
    const QPointer<QObject> alive(view);
    if (session) {
        session->updateScore(score);
    }
    // If the score report deleted the view, show and won are not called, since they may use it.
    if (!alive) {
        return;
    }
    show();
    if (session && won()) {
        session->finish(score, GameSessionStatus::won);
    }
}

}  // namespace tolvaren
