/*
 * Watches the session's changed signal and resets the view's engine in place once the restartNonce
 * differs from the one recorded, but only while the session plays at score 0 and the view's
 * progress check holds. The constructor records the starting nonce, or leaves that to the first
 * notification. A skipped reset leaves the old nonce recorded, so each later notification tries
 * again.
 */
#include "games/common/session/reset_in_place_on_restart.h"

#include "core/session/game_session_controller.h"

namespace tolvaren {

ResetInPlaceOnRestart::ResetInPlaceOnRestart(GameSessionController* controller, QObject* view,
                                             std::function<bool()> showsProgress, std::function<void()> resetEngine,
                                             FirstNonce firstNonce)
    : QObject(view),
      controller_(controller),
      showsProgress_(std::move(showsProgress)),
      resetEngine_(std::move(resetEngine)) {
    if (controller_ == nullptr) {
        return;
    }
    if (firstNonce == FirstNonce::atCreation) {
        seenRestartNonce_ = controller_->restartNonce();
    }
    connect(controller_, &GameSessionController::changed, this, &ResetInPlaceOnRestart::onSession);
}

void ResetInPlaceOnRestart::onSession() {
    if (controller_ == nullptr) {
        return;
    }
    if (!seenRestartNonce_) {
        seenRestartNonce_ = controller_->restartNonce();
        return;
    }
    // An unchanged nonce means no restart since the last one taken, so every other session change
    // ends here.
    if (controller_->restartNonce() == *seenRestartNonce_) {
        return;
    }
    try {
        if (controller_->status() != GameSessionStatus::playing || controller_->score() != 0 || !showsProgress_()) {
            return;
        }
        // The nonce is recorded before the reset, so a change notification raised while
        // resetEngine_ runs finds it already seen.
        seenRestartNonce_ = controller_->restartNonce();
        resetEngine_();
    } catch (...) {
        // Engines throw nothing; whatever else fails stays inside this slot.
    }
}

}  // namespace tolvaren
