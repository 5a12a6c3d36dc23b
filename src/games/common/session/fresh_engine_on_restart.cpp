/*
 * Watches the session's change notification and calls initFresh once for each new restartNonce, as
 * a child of the view.
 */
#include "games/common/session/fresh_engine_on_restart.h"

#include "core/session/game_session_controller.h"

namespace tolvaren {

FreshEngineOnRestart::FreshEngineOnRestart(GameSessionController* controller, QObject* view,
                                           std::function<void()> initFresh)
    : QObject(view), controller_(controller), initFresh_(std::move(initFresh)) {
    // Without a controller nothing is connected, so initFresh is never called.
    if (controller_ == nullptr) {
        return;
    }
    lastRestartNonce_ = controller_->restartNonce();
    connect(controller_, &GameSessionController::changed, this, &FreshEngineOnRestart::onSessionChanged);
}

void FreshEngineOnRestart::onSessionChanged() {
    if (controller_ == nullptr || controller_->restartNonce() == lastRestartNonce_) {
        return;
    }
    // Stored before calling initFresh, so a change it emits itself does not call it again, and a
    // call that throws is not retried.
    lastRestartNonce_ = controller_->restartNonce();
    try {
        initFresh_();
    } catch (...) {
        // Engines throw nothing; whatever else fails stays inside this slot.
    }
}

}  // namespace tolvaren
