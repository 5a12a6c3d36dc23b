#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace tolvaren {

class GameSessionController;

// The restart rule of the puzzle views that keep their engine (those seeded
// by effectiveSeed): a new restartNonce resets the same engine in place, so
// its generator goes on with its sequence. The reset happens only while the
// session is playing with a score of 0 and the engine shows progress;
// otherwise the new nonce is not taken and a later notification tries again.
//
// Lives as a child of the view, so the subscription ends with the view.
class ResetInPlaceOnRestart : public QObject {
    Q_OBJECT

public:
    // When the rule first takes the session's restartNonce as seen: as it is
    // made (the default), or at the first notification, which then only
    // records the nonce and never resets (the family views).
    enum class FirstNonce { atCreation, atFirstNotification };

    ResetInPlaceOnRestart(GameSessionController* controller, QObject* view, std::function<bool()> showsProgress,
                          std::function<void()> resetEngine, FirstNonce firstNonce = FirstNonce::atCreation);

    // The nonce taken as seen; none before the first read.
    std::optional<int> seenRestartNonce() const { return seenRestartNonce_; }

private:
    void onSession();

    QPointer<GameSessionController> controller_;
    std::function<bool()> showsProgress_;
    std::function<void()> resetEngine_;
    std::optional<int> seenRestartNonce_;
};

}  // namespace tolvaren
