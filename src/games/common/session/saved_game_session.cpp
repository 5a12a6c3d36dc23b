#include "games/common/session/saved_game_session.h"

#include "core/session/game_session_controller.h"
#include "core/storage/game_storage.h"

#include <QPointer>

#include <nlohmann/json.hpp>

namespace tolvaren {
namespace {

bool isRunning(GameSessionStatus status) {
    return status == GameSessionStatus::playing || status == GameSessionStatus::paused;
}

}  // namespace

void SavedGameSession::restore(GameSessionController& controller, QObject* view, Offer offer) {
    GameStorage* storage = controller.storage();
    if (controller.isDaily() || storage == nullptr) {
        return;
    }
    QPointer<GameSessionController> session(&controller);
    const int requestedAtNonce = controller.restartNonce();
    storage->loadGameState(controller.gameId().toStdString())
        .then(view, [session, requestedAtNonce, offer = std::move(offer)](
                        const StorageResult<std::optional<nlohmann::json>>& stored) {
            // A restart deletes the saved game but may reach the database
            // after this read: its payload belongs to the game before it.
            if (!stored.ok() || !stored.value() || session.isNull() || session->isDisposed() ||
                session->restartNonce() != requestedAtNonce || !isRunning(session->status())) {
                return;
            }
            try {
                offer(SavedGamePayload(*stored.value()));
            } catch (...) {
                // fromJson throws nothing; a failure here leaves the fresh game.
            }
        });
}

}  // namespace tolvaren
