/*
 * Drives the Qt-backed player and the real GameAudio through a live event loop. It checks that bad
 * sources fail, that plain controls succeed, and that every service operation completes whether or
 * not an audio device exists. request wraps one player call, checks that its completion is
 * deferred, and then waits for it.
 */
#include "core/audio/game_audio.h"
#include "core/audio/qt_audio_player.h"
#include "core/audio/warm_sfx_synth.h"

#include "support/test_support.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <optional>

namespace tolvaren {
namespace {

using testing::waitUntil;

// Returns the ok flag passed to done, or an empty optional if done never runs while waitUntil
// waits.
std::optional<bool> request(const std::function<void(AudioPlayer::Done)>& call) {
    std::optional<bool> result;
    call([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value()) << "completions arrive on a later turn of the event loop";
    EXPECT_TRUE(waitUntil([&result] { return result.has_value(); }));
    return result;
}

TEST(QtAudioPlayer, RefusesBadSourcesQuietly) {
    QtAudioPlayer player;
    EXPECT_EQ(request([&](auto done) { player.playBytes(QByteArray("not a wav file"), done); }), false);
    EXPECT_EQ(request([&](auto done) { player.playAsset("audio/bgm/no_such_track.m4a", done); }), false);
    // A path leading outside the asset tree is refused, just like a missing file.
    EXPECT_EQ(request([&](auto done) { player.playAsset("../../../etc/hostname", done); }), false);
    EXPECT_EQ(request([&](auto done) { player.stop(done); }), true);
    EXPECT_EQ(request([&](auto done) { player.setVolume(0.5, done); }), true);
}

TEST(QtAudioPlayer, WithoutAudioDevicePlayRequestsFail) {
    // These expectations hold only without an output device, so the test skips on machines that
    // have one.
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        GTEST_SKIP() << "this machine has an audio output";
    }
    QtAudioPlayer player;
    EXPECT_EQ(request([&](auto done) { player.playBytes(WarmSfxSynth::marimbaPop(), done); }), false);
    EXPECT_EQ(request([&](auto done) { player.playAsset(GameAudio::bgmAssets().first(), done); }), false);
}

// Every operation of the real service completes without error or hang,
// whether or not the machine has a sound card.
TEST(GameAudioOnQt, EveryOperationCompletes) {
    GameAudio audio;
    int completed = 0;
    auto count = [&completed] { ++completed; };
    audio.updateSettings(true, true, true);
    audio.playTap(count);
    audio.playMerge(count);
    audio.playError(count);
    audio.playSuccess(count);
    audio.enterGame(count);
    // The four effects and the game start must all complete before the music controls run.
    ASSERT_TRUE(waitUntil([&completed] { return completed == 5; }));
    audio.unlockAndStartBgm(count);
    audio.setMuted(true);
    audio.setMuted(false);
    audio.setAppActive(false, count);
    audio.setAppActive(true, count);
    audio.leaveGame(count);
    audio.releaseGameAudio(count);
    // Five more completions come from unlock, the two app-state changes, leave and release;
    // setMuted takes no completion.
    ASSERT_TRUE(waitUntil([&completed] { return completed == 10; }));
    EXPECT_FALSE(audio.bgmPlaying());
    audio.dispose();
}

}  // namespace
}  // namespace tolvaren
