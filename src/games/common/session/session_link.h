#pragma once

#include "core/registry/game_enums.h"
#include "games/common/rules/game_outcome.h"
#include "games/common/rules/saved_game_reader.h"
#include "games/common/session/reset_in_place_on_restart.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace tolvaren {

class GameAudio;
class GameSessionController;

// A game view's one line to the session of its visit. The view owns it as a
// child (`SessionLink link_{controller, this}` or `new SessionLink`), so
// every subscription it makes ends with the view:
//
// - the session values a view reads, with defaults when there is none;
// - the gate: isPlaying() while there is a session and it plays;
// - retranslate(): the view's hook for every change of language;
// - the restart policy: freshEngineOnRestart() or resetInPlaceOnRestart();
// - resumable games: restore() once on creation, and saveWith() the
//   engine's payload, which every report of a move that does not end the
//   game then auto-saves;
// - report(): the score of an action and, with a result, the end of the
//   game. The one way a result reaches the session. It returns whether the
//   view is still there (the session may close it while it is told), so a
//   view redraws after it only `if (link_->report(...))`.
class SessionLink : public QObject {
public:
    using Offer = std::function<void(const SavedGamePayload& payload)>;
    using PayloadOf = std::function<SavedGamePayload()>;
    using FirstNonce = ResetInPlaceOnRestart::FirstNonce;

    SessionLink(GameSessionController* controller, QObject* view);
    ~SessionLink() override;

    // The session; null when there is none or it is gone.
    GameSessionController* controller() const;
    explicit operator bool() const { return controller() != nullptr; }

    // There is a session and it plays.
    bool isPlaying() const;
    // Session values; 1, normal, none and 0 without a session.
    int level() const;
    GameDifficulty difficulty() const;
    std::optional<qint64> dailySeed() const;
    qint64 effectiveSeed() const;
    GameAudio* audio() const;
    void playTap() const;
    void playMerge() const;
    void playError() const;
    void markRealTime() const;
    void pause() const;
    void resume() const;
    // The player's choice between the computer and two players on one
    // screen, kept on the session (nothing without one): the frame builds a
    // new view for every restart, which starts in it. Against the computer
    // until two players are chosen.
    bool vsAi() const;
    void setVsAi(bool vsAi) const;

    // `onChange` runs on every change of language (not now); nothing it
    // throws leaves the notification.
    void retranslate(std::function<void()> onChange);
    // The same for a game widget without a session (a mode switch, a pill):
    // `onChange` runs while `owner` exists.
    static void retranslate(QObject* owner, std::function<void()> onChange);

    // A new restartNonce builds a fresh engine with `initFresh`.
    void freshEngineOnRestart(std::function<void()> initFresh);
    // A new restartNonce resets the engine in place with `reset`, only while
    // the session plays at score 0 and `showsProgress` holds.
    void resetInPlaceOnRestart(std::function<bool()> showsProgress, std::function<void()> reset,
                               FirstNonce firstNonce = FirstNonce::atCreation);
    // The nonce the reset-in-place rule has taken as seen.
    std::optional<int> seenRestartNonce() const;
    // The view leaves its session's restarts (a view the frame is replacing).
    void dropRestartRule();

    // Asks for the stored game outside daily sessions; `offer` gets it while
    // the view is there and the session still plays the game it asked for.
    void restore(Offer offer);
    // Every later report that does not end the game auto-saves `payload()`.
    void saveWith(PayloadOf payload);
    // Auto-saves `payload()` now, without a score (an undo that keeps it).
    void autoSave();

    // The score of an action and, with `ending` (won, lost or draw), the end
    // of the game with that result and score; without one, the auto-save of
    // a resumable game. Nothing without a session. True while the view is
    // still there afterwards.
    bool report(qint64 score, std::optional<GameSessionStatus> ending = std::nullopt);
    // Only the score (a restored game, a running total): no end, no save.
    bool reportScore(qint64 score);
    // Ends the game with an engine's outcome once it is over (its result and
    // recorded score); nothing while it plays. True when the game is over.
    bool reportEnd(const GameOutcome& outcome);

    // Won or lost once `over`, none before.
    static std::optional<GameSessionStatus> outcome(bool over, bool won);
    // Won when `won`, else lost when `lost`, else none.
    static std::optional<GameSessionStatus> wonOrLost(bool won, bool lost);

private:
    QPointer<GameSessionController> controller_;
    QPointer<QObject> restartRule_;
    PayloadOf payload_;
};

}  // namespace tolvaren
