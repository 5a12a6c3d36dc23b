/*
 * Runs the sound service in two independent paths. Effects go through playEffect: taps and merges
 * are rate-limited by the injected clock, a cached synthesized WAV plays on the effects player,
 * and a haptic pulse follows. Music goes through startNextTrackIfAllowed, which draws a track from
 * the shuffle bag and walks the music player through four chained asynchronous steps in
 * continueStart. Both players are created lazily by the factory. bgmGeneration_ is raised by every
 * start and every stop, so an older start chain notices it is stale and gives up. Every callback
 * checks a QPointer and disposed_ before touching the service.
 */
#include "core/audio/game_audio.h"

#include "core/audio/no_haptics.h"
#include "core/audio/qt_audio_player.h"
#include "core/audio/warm_sfx_synth.h"

#include <QPointer>

namespace tolvaren {

namespace {

// Taps closer together than 35 ms and merges closer than 50 ms are dropped by passesInterval;
// errors and successes have no limit.
constexpr int kTapIntervalMs = 35;
constexpr int kMergeIntervalMs = 50;
// Music volume on the AudioPlayer 0-to-1 scale, applied in step 1 of continueStart.
constexpr double kBgmVolume = 0.38;

// Every path below ends in this helper, so an empty callback is skipped and an exception thrown by
// a caller's callback is swallowed here.
void complete(const GameAudio::Completion& done) {
    if (!done) {
        return;
    }
    try {
        done();
    } catch (...) {
        // A caller's completion never breaks the service.
    }
}

// Each effect is synthesized on its first use and kept for the process.
const QByteArray& tapWav() {
    static const QByteArray bytes = WarmSfxSynth::marimbaPop();
    return bytes;
}
const QByteArray& mergeWav() {
    static const QByteArray bytes = WarmSfxSynth::mergeSound();
    return bytes;
}
const QByteArray& errorWav() {
    static const QByteArray bytes = WarmSfxSynth::softBoop();
    return bytes;
}
const QByteArray& successWav() {
    static const QByteArray bytes = WarmSfxSynth::successSound();
    return bytes;
}

// Whether an interval-limited effect may play now; advances the stamp if so.
bool passesInterval(std::chrono::system_clock::time_point now, std::chrono::system_clock::time_point& last,
                    int minimumMs) {
    // Example: the last tap was at 1000 ms and now is 1020 ms, so elapsed is 20, which is under
    // 35; the tap is dropped and the stamp stays at 1000. At 1040 ms elapsed is 40, so the tap
    // passes and the stamp moves to 1040. The default time_point stamp makes the first call pass.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
    // A wall clock set back (negative elapsed time) must not silence effects
    // until it catches up again, so only a short forward gap drops the effect.
    if (elapsed >= 0 && elapsed < minimumMs) {
        return false;
    }
    // The stamp moves only when an effect passes. Taps every 20 ms therefore play at 0, 40, 80 ms:
    // every other one, not none.
    last = now;
    return true;
}

}  // namespace

// Delegates with the Qt player factory, the no-op haptics and an empty clock, which the other
// constructor replaces with the system clock.
GameAudio::GameAudio(QObject* parent)
    : GameAudio([] { return std::unique_ptr<AudioPlayer>(new QtAudioPlayer()); }, std::make_shared<NoHaptics>(), {},
                parent) {}

// trackBag_ deals indexes 0 to kTrackCount-1, and these are used directly as positions in
// bgmAssets().
GameAudio::GameAudio(PlayerFactory playerFactory, std::shared_ptr<Haptics> haptics, Clock clock, QObject* parent)
    : QObject(parent),
      playerFactory_(std::move(playerFactory)),
      haptics_(std::move(haptics)),
      clock_(std::move(clock)),
      trackBag_(kTrackCount) {
    if (!clock_) {
        clock_ = [] { return std::chrono::system_clock::now(); };
    }
}

// Disposing here clears the music player's completion handler before either player is released.
GameAudio::~GameAudio() { dispose(); }

const QStringList& GameAudio::bgmAssets() {
    static const QStringList assets = [] {
        QStringList list;
        for (int number = 1; number <= kTrackCount; ++number) {
            // The number is zero-padded to two digits: 1 gives bgm_01.m4a and 20 gives bgm_20.m4a.
            list.append(QStringLiteral("audio/bgm/bgm_%1.m4a").arg(number, 2, 10, QLatin1Char('0')));
        }
        return list;
    }();
    return assets;
}

bool GameAudio::isBgmAllowed() const { return inGame_ && appActive_ && !sessionMuted_ && bgmEnabled_; }

void GameAudio::updateSettings(bool bgmEnabled, bool hapticsEnabled, bool sfxEnabled) {
    if (disposed_) {
        return;
    }
    bgmEnabled_ = bgmEnabled;
    hapticsEnabled_ = hapticsEnabled;
    sfxEnabled_ = sfxEnabled;
    // Turning either sound on lifts a session mute, so the new setting is heard at once. Turning
    // both off leaves the mute as it was.
    if (sfxEnabled_ || bgmEnabled_) {
        sessionMuted_ = false;
    }
    // Music already marked playing is left alone, so changing a setting does not restart the
    // current track.
    if (!isBgmAllowed()) {
        stopBgm();
    } else if (!bgmPlaying_) {
        startNextTrackIfAllowed();
    }
    emit changed();
}

// Unlike unlockAndStartBgm, this does not test bgmPlaying_, so entering again starts a fresh
// track. When music starts, done waits for the whole start chain.
void GameAudio::enterGame(Completion done) {
    if (disposed_) {
        complete(done);
        return;
    }
    inGame_ = true;
    if (appActive_ && !sessionMuted_ && bgmEnabled_) {
        startNextTrackIfAllowed(std::move(done));
        return;
    }
    complete(done);
}

void GameAudio::leaveGame(Completion done) {
    if (disposed_) {
        complete(done);
        return;
    }
    inGame_ = false;
    // stopBgm raises the generation, so a track start still partway through its chain gives up.
    stopBgm(std::move(done));
}

void GameAudio::releaseGameAudio(Completion done) { leaveGame(std::move(done)); }

void GameAudio::setAppActive(bool active, Completion done) {
    if (disposed_) {
        complete(done);
        return;
    }
    appActive_ = active;
    // Going inactive stops music even outside a game. That only raises the generation when nothing
    // is playing.
    if (!active) {
        stopBgm(std::move(done));
        return;
    }
    if (inGame_ && !sessionMuted_ && bgmEnabled_) {
        startNextTrackIfAllowed(std::move(done));
        return;
    }
    complete(done);
}

// Any start or stop triggered here runs without a callback, so the caller cannot wait for it.
void GameAudio::setMuted(bool muted) {
    if (disposed_ || muted == sessionMuted_) {
        return;
    }
    sessionMuted_ = muted;
    if (muted) {
        stopBgm();
    } else if (inGame_ && appActive_ && bgmEnabled_) {
        startNextTrackIfAllowed();
    }
    emit changed();
}

void GameAudio::unlockAndStartBgm(Completion done) {
    // This requires music to be allowed and not already marked playing, so repeated pointer-downs
    // do not restart the track.
    if (!disposed_ && isBgmAllowed() && !bgmPlaying_) {
        startNextTrackIfAllowed(std::move(done));
        return;
    }
    complete(done);
}

void GameAudio::stopBgm(Completion done) {
    if (disposed_) {
        complete(done);
        return;
    }
    // The generation is raised before the player check. An in-flight start then sees itself as
    // stale at its next step, even while bgmPlaying_ is still false.
    ++bgmGeneration_;
    bgmPlaying_ = false;
    // No player means music was never started, so there is nothing to stop.
    if (!bgmPlayer_) {
        complete(done);
        return;
    }
    try {
        // bgmPlaying_ is already false here, before the player confirms the stop.
        bgmPlayer_->stop([done](bool) { complete(done); });
    } catch (...) {
        complete(done);
    }
}

void GameAudio::playTap(Completion done) { playEffect(Effect::Tap, std::move(done)); }
void GameAudio::playMerge(Completion done) { playEffect(Effect::Merge, std::move(done)); }
void GameAudio::playError(Completion done) { playEffect(Effect::Error, std::move(done)); }
void GameAudio::playSuccess(Completion done) { playEffect(Effect::Success, std::move(done)); }

void GameAudio::playEffect(Effect effect, Completion done) {
    if (disposed_) {
        complete(done);
        return;
    }
    // A dropped tap or merge gets neither sound nor haptic pulse, but its callback still runs.
    if (effect == Effect::Tap || effect == Effect::Merge) {
        const auto now = clock_();
        const bool passes = effect == Effect::Tap ? passesInterval(now, lastTapAt_, kTapIntervalMs)
                                                  : passesInterval(now, lastMergeAt_, kMergeIntervalMs);
        if (!passes) {
            complete(done);
            return;
        }
    }
    // The QPointer turns null if the service is destroyed before the sound finishes; afterSound
    // then only runs the callback.
    QPointer<GameAudio> self(this);
    // The pulse follows the sound's completion. When effects are off it runs at once, so haptics
    // still work while the speaker is muted.
    auto afterSound = [self, effect, done] {
        if (self && !self->disposed_ && self->hapticsEnabled_) {
            self->pulse(effect);
        }
        complete(done);
    };
    if (!isEffectivelySfxAllowed()) {
        afterSound();
        return;
    }
    switch (effect) {
    case Effect::Tap:
        // Each effect has its own volume on the 0-to-1 scale; the bytes come from the cached
        // synthesized buffers.
        playBytes(tapWav(), 0.44, afterSound);
        break;
    case Effect::Merge:
        playBytes(mergeWav(), 0.5, afterSound);
        break;
    case Effect::Error:
        playBytes(errorWav(), 0.48, afterSound);
        break;
    case Effect::Success:
        playBytes(successWav(), 0.58, afterSound);
        break;
    }
}

void GameAudio::pulse(Effect effect) {
    // The injecting constructor accepts null haptics, and then no pulse is made.
    if (!haptics_) {
        return;
    }
    try {
        switch (effect) {
        case Effect::Tap:
            haptics_->selectionClick();
            break;
        case Effect::Merge:
            haptics_->lightImpact();
            break;
        case Effect::Error:
            haptics_->heavyImpact();
            break;
        case Effect::Success:
            haptics_->mediumImpact();
            break;
        }
    } catch (...) {
        // Haptic failures are not worth a word.
    }
}

// All four effects share one player, so a new effect stops the one still sounding rather than
// mixing with it.
void GameAudio::playBytes(const QByteArray& wav, double volume, Completion done) {
    AudioPlayer* player = nullptr;
    // A factory that throws is treated like one that returns nothing, and the effect completes
    // silently.
    try {
        player = ensureSfxPlayer();
    } catch (...) {
        player = nullptr;
    }
    if (!player) {
        complete(done);
        return;
    }
    // Release mode, volume, stop (cuts off an effect still sounding), play;
    // the first failure skips the rest.
    QPointer<GameAudio> self(this);
    // This is re-checked after each asynchronous step because dispose() may reset sfxPlayer_
    // between steps. For the same reason, each later step calls through self->sfxPlayer_ instead
    // of the first raw pointer.
    auto alive = [self] { return self && !self->disposed_ && self->sfxPlayer_; };
    try {
        player->setReleaseModeStop([=](bool ok) {
            if (!ok || !alive()) {
                complete(done);
                return;
            }
            try {
                self->sfxPlayer_->setVolume(volume, [=](bool ok) {
                    if (!ok || !alive()) {
                        complete(done);
                        return;
                    }
                    try {
                        self->sfxPlayer_->stop([=](bool ok) {
                            if (!ok || !alive()) {
                                complete(done);
                                return;
                            }
                            try {
                                // The play result is ignored: success and failure both just
                                // complete.
                                self->sfxPlayer_->playBytes(wav, [done](bool) { complete(done); });
                            } catch (...) {
                                complete(done);
                            }
                        });
                    } catch (...) {
                        complete(done);
                    }
                });
            } catch (...) {
                complete(done);
            }
        });
    } catch (...) {
        complete(done);
    }
}

AudioPlayer* GameAudio::ensureSfxPlayer() {
    // With an empty factory this stays null, so every effect completes without sound.
    if (!sfxPlayer_ && playerFactory_) {
        sfxPlayer_ = playerFactory_();
    }
    return sfxPlayer_.get();
}

AudioPlayer* GameAudio::ensureBgmPlayer() {
    // The completion handler is attached once, when the music player is first created.
    if (!bgmPlayer_ && playerFactory_) {
        bgmPlayer_ = playerFactory_();
        if (bgmPlayer_) {
            QPointer<GameAudio> self(this);
            // A track that plays to its end draws the next one while music is still allowed; this
            // is what keeps the playlist going.
            bgmPlayer_->setCompletionHandler([self] {
                if (!self || self->disposed_) {
                    return;
                }
                self->bgmPlaying_ = false;
                if (self->isBgmAllowed()) {
                    self->startNextTrackIfAllowed();
                }
            });
        }
    }
    return bgmPlayer_.get();
}

void GameAudio::startNextTrackIfAllowed(Completion done) {
    if (disposed_ || !isBgmAllowed()) {
        complete(done);
        return;
    }
    // This chain's generation. Example: the start takes 5, then stopBgm raises it to 6. The
    // chain's next callback sees 5 differ from 6 and completes without going on.
    const int generation = ++bgmGeneration_;
    QString path;
    try {
        if (!ensureBgmPlayer()) {
            bgmPlaying_ = false;
            complete(done);
            return;
        }
        // The draw comes before any wait: a start that later gives up has
        // still used its place in the bag.
        path = bgmAssets().at(trackBag_.next());
    } catch (...) {
        bgmPlaying_ = false;
        complete(done);
        return;
    }
    // bgmPlaying_ is not set yet; it becomes true only after the play step succeeds while the
    // start is still current.
    continueStart(generation, 0, path, std::move(done));
}

bool GameAudio::startIsCurrent(int generation) const {
    // A start stays current only while no newer start or stop has happened and music is still
    // allowed.
    return !disposed_ && generation == bgmGeneration_ && isBgmAllowed();
}

// Steps 0 to 3 are: release mode, volume, stop any previous track, then play path. Each step's
// callback schedules the next one.
void GameAudio::continueStart(int generation, int step, const QString& path, Completion done) {
    AudioPlayer* player = bgmPlayer_.get();
    if (!player) {
        bgmPlaying_ = false;
        complete(done);
        return;
    }
    QPointer<GameAudio> self(this);
    AudioPlayer::Done next = [self, generation, step, path, done](bool ok) {
        if (!self || self->disposed_) {
            complete(done);
            return;
        }
        // A failed step ends the chain and marks music as not playing; the remaining steps never
        // run.
        if (!ok) {
            self->bgmPlaying_ = false;
            complete(done);
            return;
        }
        // A stale start between steps just completes; nothing has sounded yet, so nothing needs
        // undoing.
        if (step < 3) {
            if (self->startIsCurrent(generation)) {
                self->continueStart(generation, step + 1, path, done);
            } else {
                complete(done);
            }
            return;
        }
        // After step 3 the track is already sounding. If the start went stale meanwhile, the track
        // has to be stopped instead of being marked playing.
        if (self->startIsCurrent(generation)) {
            self->bgmPlaying_ = true;
            complete(done);
            return;
        }
        self->abandonPlayedStart(done);
    };
    try {
        switch (step) {
        case 0:
            player->setReleaseModeStop(std::move(next));
            break;
        case 1:
            player->setVolume(kBgmVolume, std::move(next));
            break;
        case 2:
            player->stop(std::move(next));
            break;
        default:
            player->playAsset(path, std::move(next));
            break;
        }
    } catch (...) {
        bgmPlaying_ = false;
        complete(done);
    }
}

void GameAudio::abandonPlayedStart(Completion done) {
    QPointer<GameAudio> self(this);
    // bgmPlaying_ is cleared whether the stop succeeded or failed, and also when stop throws.
    auto cleared = [self, done](bool) {
        if (self) {
            self->bgmPlaying_ = false;
        }
        complete(done);
    };
    try {
        bgmPlayer_->stop(cleared);
    } catch (...) {
        cleared(false);
    }
}

void GameAudio::dispose() {
    if (disposed_) {
        return;
    }
    // These flags are cleared before release, so the getters report no game and no music right
    // away.
    inGame_ = false;
    bgmPlaying_ = false;
    try {
        if (bgmPlayer_) {
            // The handler is cleared first, so a track ending during teardown cannot start another
            // track.
            bgmPlayer_->setCompletionHandler({});
        }
        sfxPlayer_.reset();
        bgmPlayer_.reset();
    } catch (...) {
        // Releasing a player may fail on some back-ends; nothing to do then.
    }
    // disposed_ is set even if releasing a player threw. After that, every public operation
    // returns at once and only runs its callback.
    disposed_ = true;
}

}  // namespace tolvaren
