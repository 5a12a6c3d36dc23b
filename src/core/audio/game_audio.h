#pragma once

#include "core/audio/audio_player.h"
#include "core/audio/haptics.h"
#include "core/audio/track_shuffle_bag.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace tolvaren {

// The application-wide sound service: four synthesized effects (tap, merge,
// error, success), each paired with a haptic pulse, and a shuffled playlist
// of 20 music tracks that plays only while a game frame is open, the
// application is active, the speaker toggle is not muted and music is on.
//
// Lives on the UI thread. The asynchronous operations take an optional
// callback that runs once they are complete; callers may leave it out. No
// operation reports an error: every audio or haptic failure is ignored, and
// with no audio device every sound is silently skipped.
class GameAudio : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void()>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using PlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

    static constexpr int kTrackCount = 20;

    // Qt Multimedia players, no haptics (desktop) and the system clock.
    explicit GameAudio(QObject* parent = nullptr);
    // Injected players, haptics and wall clock (tests). An empty factory,
    // null haptics and an empty clock give a silent service on the system
    // clock whose operations complete at once.
    GameAudio(PlayerFactory playerFactory, std::shared_ptr<Haptics> haptics, Clock clock,
              QObject* parent = nullptr);
    ~GameAudio() override;

    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    bool sfxEnabled() const { return sfxEnabled_; }
    bool bgmEnabled() const { return bgmEnabled_; }
    bool hapticsEnabled() const { return hapticsEnabled_; }
    bool inGame() const { return inGame_; }
    bool appActive() const { return appActive_; }
    bool sessionMuted() const { return sessionMuted_; }
    bool bgmPlaying() const { return bgmPlaying_; }
    int bgmGeneration() const { return bgmGeneration_; }
    // Effects sound only when the effects setting is on and the speaker is not muted.
    bool isEffectivelySfxAllowed() const { return sfxEnabled_ && !sessionMuted_; }

    // Stores the three sound switches; effects or music on clears the
    // speaker mute; starts or stops the music to match. Emits changed().
    void updateSettings(bool bgmEnabled, bool hapticsEnabled, bool sfxEnabled);

    // A game frame opened: music starts (or moves on to the next track) when allowed.
    void enterGame(Completion done = {});
    // The game frame closed: the music stops.
    void leaveGame(Completion done = {});
    // Called when a game session goes away; same as leaveGame.
    void releaseGameAudio(Completion done = {});
    // Application lifecycle: inactive stops the music, active starts the next track.
    void setAppActive(bool active, Completion done = {});
    // The frame's speaker toggle; a repeated value does nothing. Emits changed().
    void setMuted(bool muted);
    // Pointer-down in the game frame: starts music that is allowed but not playing.
    void unlockAndStartBgm(Completion done = {});
    void stopBgm(Completion done = {});

    void playTap(Completion done = {});
    void playMerge(Completion done = {});
    void playError(Completion done = {});
    void playSuccess(Completion done = {});

    // Releases both players; afterwards every operation does nothing.
    void dispose();

    // The 20 music files, relative to the assets folder: "audio/bgm/bgm_01.m4a" .. "bgm_20.m4a".
    static const QStringList& bgmAssets();

signals:
    // Settings or the speaker mute changed.
    void changed();

private:
    enum class Effect { Tap, Merge, Error, Success };

    bool isBgmAllowed() const;
    void playEffect(Effect effect, Completion done);
    void playBytes(const QByteArray& wav, double volume, Completion done);
    void pulse(Effect effect);
    void startNextTrackIfAllowed(Completion done = {});
    bool startIsCurrent(int generation) const;
    void continueStart(int generation, int step, const QString& path, Completion done);
    void abandonPlayedStart(Completion done);
    AudioPlayer* ensureBgmPlayer();
    AudioPlayer* ensureSfxPlayer();

    PlayerFactory playerFactory_;
    std::shared_ptr<Haptics> haptics_;
    Clock clock_;

    bool sfxEnabled_ = true;
    bool bgmEnabled_ = true;
    bool hapticsEnabled_ = true;
    bool inGame_ = false;
    bool appActive_ = true;
    bool sessionMuted_ = false;
    bool bgmPlaying_ = false;
    bool disposed_ = false;
    std::unique_ptr<AudioPlayer> sfxPlayer_;
    std::unique_ptr<AudioPlayer> bgmPlayer_;
    TrackShuffleBag trackBag_;
    int bgmGeneration_ = 0;
    std::chrono::system_clock::time_point lastTapAt_{};
    std::chrono::system_clock::time_point lastMergeAt_{};
};

}  // namespace tolvaren
