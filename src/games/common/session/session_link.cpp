/*
 * Forwards a game view's reads, sounds and pause requests to its session through a guarded
 * pointer, and falls back to fixed defaults once the session is gone. It holds at most one restart
 * rule at a time, replacing any earlier one, and keeps the payload callback used for auto-saves.
 * report() chains reportScore, then finish or autoSave, and after each session call checks through
 * a QPointer to itself whether the link was destroyed.
 */
#include "games/common/session/session_link.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/session/fresh_engine_on_restart.h"
#include "games/common/session/saved_game_session.h"
#include "l10n/current_localizations.h"

#include <nlohmann/json.hpp>

namespace tolvaren {

SessionLink::SessionLink(GameSessionController* controller, QObject* view) : QObject(view), controller_(controller) {}

SessionLink::~SessionLink() = default;

GameSessionController* SessionLink::controller() const {
    return controller_.data();
}

bool SessionLink::isPlaying() const {
    return controller_ && controller_->status() == GameSessionStatus::playing;
}

int SessionLink::level() const {
    return controller_ ? controller_->level() : 1;
}

GameDifficulty SessionLink::difficulty() const {
    return controller_ ? controller_->difficulty() : GameDifficulty::normal;
}

std::optional<qint64> SessionLink::dailySeed() const {
    return controller_ ? controller_->dailySeed() : std::nullopt;
}

qint64 SessionLink::effectiveSeed() const {
    return controller_ ? controller_->effectiveSeed() : 0;
}

GameAudio* SessionLink::audio() const {
    return controller_ ? controller_->audio() : nullptr;
}

void SessionLink::playTap() const {
    if (GameAudio* sound = audio()) {
        sound->playTap();
    }
}

void SessionLink::playMerge() const {
    if (GameAudio* sound = audio()) {
        sound->playMerge();
    }
}

void SessionLink::playError() const {
    if (GameAudio* sound = audio()) {
        sound->playError();
    }
}

void SessionLink::markRealTime() const {
    if (controller_) {
        controller_->markRealTime();
    }
}

void SessionLink::pause() const {
    if (controller_) {
        controller_->pause();
    }
}

void SessionLink::resume() const {
    if (controller_) {
        controller_->resume();
    }
}

// Without a session this answers true, so a view starts against the computer; every mode except
// localMultiplayer counts as vsAi.
bool SessionLink::vsAi() const {
    return !controller_ || controller_->mode() != GameMode::localMultiplayer;
}

void SessionLink::setVsAi(bool vsAi) const {
    if (controller_) {
        controller_->setMode(vsAi ? GameMode::vsAi : GameMode::localMultiplayer);
    }
}

void SessionLink::retranslate(std::function<void()> onChange) {
    retranslate(this, std::move(onChange));
}

void SessionLink::retranslate(QObject* owner, std::function<void()> onChange) {
    // The connection's context is owner, so Qt drops it when owner is destroyed; the lambda holds
    // its own copy of onChange.
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, owner,
            [onChange = std::move(onChange)] {
                try {
                    onChange();
                } catch (...) {
                    // Nothing leaves the notification; the old texts stay.
                }
            });
}

void SessionLink::freshEngineOnRestart(std::function<void()> initFresh) {
    // Deleting a null pointer does nothing. Removing the previous rule first keeps two rules from
    // both reacting to one restart.
    delete restartRule_.data();
    restartRule_ = new FreshEngineOnRestart(controller_, this, std::move(initFresh));
}

void SessionLink::resetInPlaceOnRestart(std::function<bool()> showsProgress, std::function<void()> reset,
                                        FirstNonce firstNonce) {
    delete restartRule_.data();
    restartRule_ = new ResetInPlaceOnRestart(controller_, this, std::move(showsProgress), std::move(reset), firstNonce);
}

std::optional<int> SessionLink::seenRestartNonce() const {
    // qobject_cast yields null for a FreshEngineOnRestart or for no rule, so only the
    // reset-in-place rule reports a nonce.
    if (const auto* rule = qobject_cast<ResetInPlaceOnRestart*>(restartRule_.data())) {
        return rule->seenRestartNonce();
    }
    return std::nullopt;
}

void SessionLink::dropRestartRule() {
    // The QPointer clears itself when the rule is destroyed, so later calls see no rule.
    delete restartRule_.data();
}

void SessionLink::restore(Offer offer) {
    if (controller_) {
        SavedGameSession::restore(*controller_, this, std::move(offer));
    }
}

void SessionLink::saveWith(PayloadOf payload) {
    payload_ = std::move(payload);
}

void SessionLink::autoSave() {
    // Before saveWith() payload_ is empty and nothing is scheduled. The payload is read at this
    // moment, after the move it follows.
    if (controller_ && payload_) {
        controller_->scheduleAutoSave(nlohmann::json(payload_()));
    }
}

bool SessionLink::reportScore(qint64 score) {
    if (!controller_) {
        // True means the view is still there: without a session nothing can close it.
        return true;
    }
    // Telling the session may close the view, and this link with it.
    const QPointer<SessionLink> alive(this);
    controller_->updateScore(score);
    return !alive.isNull();
}

bool SessionLink::report(qint64 score, std::optional<GameSessionStatus> ending) {
    const QPointer<SessionLink> alive(this);
    // Once the link is gone its members must not be read, so the answer comes only from the local
    // QPointer; a controller lost during updateScore also stops here.
    if (!reportScore(score) || !controller_) {
        return !alive.isNull();
    }
    if (ending) {
        controller_->finish(score, *ending);
    } else {
        autoSave();
    }
    return !alive.isNull();
}

bool SessionLink::reportEnd(const GameOutcome& outcome) {
    if (!outcome.isOver()) {
        return false;
    }
    // report's return value is dropped, so true here only says the game was over, not that the
    // view survived.
    report(outcome.score, outcome.status);
    return true;
}

std::optional<GameSessionStatus> SessionLink::outcome(bool over, bool won) {
    if (!over) {
        return std::nullopt;
    }
    return won ? GameSessionStatus::won : GameSessionStatus::lost;
}

std::optional<GameSessionStatus> SessionLink::wonOrLost(bool won, bool lost) {
    // Won takes priority: won and lost both true gives won, and neither gives none.
    return outcome(won || lost, won);
}

}  // namespace tolvaren
