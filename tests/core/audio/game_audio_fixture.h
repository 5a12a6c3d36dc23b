#pragma once

#include "core/audio/audio_player.h"
#include "core/audio/game_audio.h"
#include "core/audio/haptics.h"

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tolvaren::testing {

class FakePlayerHub;

// Records every request and holds its completion until the test releases it.
class FakeAudioPlayer final : public AudioPlayer {
public:
    FakeAudioPlayer(FakePlayerHub& hub, int id) : hub_(hub), id_(id) {}
    ~FakeAudioPlayer() override;

    void setReleaseModeStop(Done done) override;
    void setVolume(double volume, Done done) override;
    void stop(Done done) override;
    void playBytes(const QByteArray& wav, Done done) override;
    void playAsset(const QString& relativePath, Done done) override;
    void setCompletionHandler(std::function<void()> onComplete) override;

    // Plays the current source to its end.
    void finishTrack();
    bool hasCompletionHandler() const { return static_cast<bool>(onComplete_); }

private:
    void request(const std::string& call, Done done);

    FakePlayerHub& hub_;
    int id_;
    std::function<void()> onComplete_;
};

// Creates the fake players, logs their requests ("p0:stop", "p1:playAsset audio/bgm/bgm_04.m4a")
// and completes pending requests in order when told.
class FakePlayerHub {
public:
    struct Pending {
        int player;
        std::string call;
        AudioPlayer::Done done;
    };

    GameAudio::PlayerFactory factory();

    // Completes the oldest pending request; false when none is pending.
    bool completeNext();
    // Completes requests until none is pending (completions may add more).
    void completeAll();
    // Requests whose name begins with this prefix complete with failure.
    void failCallsStartingWith(const std::string& prefix) { failingPrefix_ = prefix; }

    std::vector<std::string> calls;
    std::deque<Pending> pending;
    std::vector<FakeAudioPlayer*> alive;
    int created = 0;
    int destroyed = 0;

    // Calls of one kind ("playAsset", "playBytes", ...) in order, without the player tag.
    std::vector<std::string> callsOf(const std::string& kind) const;

private:
    friend class FakeAudioPlayer;
    std::string failingPrefix_;
};

class RecordingHaptics final : public Haptics {
public:
    void selectionClick() override { record("selection"); }
    void lightImpact() override { record("light"); }
    void mediumImpact() override { record("medium"); }
    void heavyImpact() override { record("heavy"); }

    std::vector<std::string> pulses;
    bool throwing = false;

private:
    void record(const std::string& pulse);
};

class ManualClock {
public:
    GameAudio::Clock clock() {
        return [this] { return now; };
    }
    void advanceMs(int ms) { now += std::chrono::milliseconds(ms); }

    std::chrono::system_clock::time_point now{std::chrono::seconds(1'700'000'000)};
};

// A sound service over the fakes.
struct GameAudioHarness {
    GameAudioHarness();

    // Opens a game and completes every request, so the music is playing.
    void enterGameAndSettle() {
        audio->enterGame();
        hub.completeAll();
    }

    FakePlayerHub hub;
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    ManualClock clock;
    std::unique_ptr<GameAudio> audio;
};

}  // namespace tolvaren::testing
