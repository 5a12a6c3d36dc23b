#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace tolvaren {

class GameSessionController;

// The restart rule of most puzzle views: every new restartNonce of the
// session gets a fresh engine. Remembers the nonce the current engine was
// built for and calls `initFresh` whenever a change notification carries
// another one; nothing else of the session is watched.
//
// Lives as a child of the view, so the subscription ends with the view.
class FreshEngineOnRestart : public QObject {
    Q_OBJECT

public:
    // Takes the session's current restartNonce as the one of the engine the
    // view has just built.
    FreshEngineOnRestart(GameSessionController* controller, QObject* view, std::function<void()> initFresh);

    int lastRestartNonce() const { return lastRestartNonce_; }

private:
    void onSessionChanged();

    QPointer<GameSessionController> controller_;
    std::function<void()> initFresh_;
    int lastRestartNonce_ = 0;
};

}  // namespace tolvaren
