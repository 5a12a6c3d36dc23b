/*
 * Implements the audio test doubles. The hub's factory builds numbered fake players, and each
 * player logs every request as "p<id>:<call>" and queues its completion on the hub. Tests then
 * release those completions one at a time or all at once, and calls matching a chosen prefix can
 * be made to fail. Destroying a player drops its queued completions and its entry in alive.
 * RecordingHaptics logs pulse names or throws on demand, and the harness wires the factory,
 * haptics and manual clock into a GameAudio.
 */
#include "game_audio_fixture.h"

#include <algorithm>
#include <stdexcept>

namespace tolvaren::testing {

FakeAudioPlayer::~FakeAudioPlayer() {
    // A destroyed player completes nothing any more.
    std::erase_if(hub_.pending, [this](const FakePlayerHub::Pending& p) { return p.player == id_; });
    std::erase(hub_.alive, this);
    // Counting destructions lets disposal tests check that every player created was released.
    ++hub_.destroyed;
}

void FakeAudioPlayer::request(const std::string& call, Done done) {
    // Appended in place: GCC 12's Release build misreads `"p" + std::string`
    // (a prepend) as an oversized copy (-Wstringop-overflow).
    std::string entry = "p";
    entry += std::to_string(id_);
    entry += ':';
    entry += call;
    hub_.calls.push_back(std::move(entry));
    hub_.pending.push_back({id_, call, std::move(done)});
}

void FakeAudioPlayer::setReleaseModeStop(Done done) { request("releaseModeStop", std::move(done)); }

void FakeAudioPlayer::setVolume(double volume, Done done) {
    // Volume is logged as a rounded percentage: 0.38 gives 38.5, which truncates to 38, so the log
    // entry is "setVolume 38".
    request("setVolume " + std::to_string(static_cast<int>(volume * 100 + 0.5)), std::move(done));
}

void FakeAudioPlayer::stop(Done done) { request("stop", std::move(done)); }

void FakeAudioPlayer::playBytes(const QByteArray& wav, Done done) {
    // Only the byte count is logged, so tests tell the effects apart by WAV size.
    request("playBytes " + std::to_string(wav.size()), std::move(done));
}

void FakeAudioPlayer::playAsset(const QString& relativePath, Done done) {
    request("playAsset " + relativePath.toStdString(), std::move(done));
}

void FakeAudioPlayer::setCompletionHandler(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }

void FakeAudioPlayer::finishTrack() {
    if (onComplete_) {
        onComplete_();
    }
}

GameAudio::PlayerFactory FakePlayerHub::factory() {
    return [this] {
        // Ids come from created in order, so the first player built is p0 and created always holds
        // the next id.
        auto player = std::make_unique<FakeAudioPlayer>(*this, created++);
        alive.push_back(player.get());
        return std::unique_ptr<AudioPlayer>(std::move(player));
    };
}

bool FakePlayerHub::completeNext() {
    if (pending.empty()) {
        return false;
    }
    // The entry is moved out and popped before done runs, so any requests queued by done join the
    // back of the queue.
    Pending next = std::move(pending.front());
    pending.pop_front();
    // A call fails only when a prefix is set and the call name starts with it; setting the prefix
    // to "" turns failure off.
    const bool ok = failingPrefix_.empty() || next.call.rfind(failingPrefix_, 0) != 0;
    next.done(ok);
    return true;
}

void FakePlayerHub::completeAll() {
    while (completeNext()) {
    }
}

std::vector<std::string> FakePlayerHub::callsOf(const std::string& kind) const {
    std::vector<std::string> result;
    for (const std::string& call : calls) {
        // Skipping past the first ':' drops the "p<id>:" tag, so the kind is matched against the
        // call name alone.
        const std::string body = call.substr(call.find(':') + 1);
        if (body.rfind(kind, 0) == 0) {
            result.push_back(body);
        }
    }
    return result;
}

void RecordingHaptics::record(const std::string& pulse) {
    if (throwing) {
        throw std::runtime_error("no haptic engine");
    }
    pulses.push_back(pulse);
}

GameAudioHarness::GameAudioHarness()
    : audio(std::make_unique<GameAudio>(hub.factory(), haptics, clock.clock())) {}

}  // namespace tolvaren::testing
