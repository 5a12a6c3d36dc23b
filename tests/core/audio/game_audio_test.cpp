/*
 * Tests GameAudio against the fake players, recording haptics and manual clock. Each effect runs
 * release mode, volume, stop and playBytes on one shared effect player, and it pulses only after
 * that chain completes. Tap and merge each keep their own minimum interval. Music needs an open
 * game and starts with release mode, volume, stop and playAsset. Tracks are drawn from a shuffled
 * bag of twenty, and a generation counter makes any start that has been overtaken give up at its
 * next wait.
 */
#include "core/audio/game_audio.h"

#include "game_audio_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

using testing::GameAudioHarness;

// Expected request order for one effect. For example, effectCalls(2338, 44) describes the tap.
std::vector<std::string> effectCalls(int sizeBytes, int volumePercent) {
    return {"releaseModeStop", "setVolume " + std::to_string(volumePercent), "stop",
            "playBytes " + std::to_string(sizeBytes)};
}

// Strips the player tag so that call sequences compare equal whichever player made them.
std::vector<std::string> bodies(const std::vector<std::string>& calls) {
    std::vector<std::string> result;
    for (const auto& call : calls) {
        result.push_back(call.substr(call.find(':') + 1));
    }
    return result;
}

// ---- Effects ----------------------------------------------------------------

struct EffectCase {
    const char* name;
    // Effect method under test, called through ->* on the harness's service.
    void (GameAudio::*play)(GameAudio::Completion);
    // Expected WAV size, checked against the "playBytes <n>" log entry.
    int wavSize;
    int volumePercent;
    const char* pulse;
    // Minimum gap between two plays of this effect. The tests play again one millisecond short of
    // it and then exactly at it.
    int intervalMs;  // 0: never dropped
};

// Lets gtest name a failing case by its effect instead of dumping the struct's bytes.
void PrintTo(const EffectCase& effect, std::ostream* out) { *out << effect.name; }

class GameAudioEffect : public ::testing::TestWithParam<EffectCase> {
protected:
    // Plays the parameter's effect and completes every queued request, so any sound and pulse have
    // happened by the time this returns.
    void play(bool* finished = nullptr) {
        (h.audio.get()->*GetParam().play)([finished] {
            if (finished != nullptr) {
                *finished = true;
            }
        });
        h.hub.completeAll();
    }
    GameAudioHarness h;
};

TEST_P(GameAudioEffect, PlaysItsWavThenPulses) {
    bool finished = false;
    (h.audio.get()->*GetParam().play)([&finished] { finished = true; });
    // The haptic comes after the playback request has completed.
    EXPECT_TRUE(h.haptics->pulses.empty());
    // The completion waits for the whole request chain, just as the pulse does.
    EXPECT_FALSE(finished);
    h.hub.completeAll();
    EXPECT_TRUE(finished);
    EXPECT_EQ(bodies(h.hub.calls), effectCalls(GetParam().wavSize, GetParam().volumePercent));
    EXPECT_EQ(h.haptics->pulses, std::vector<std::string>{GetParam().pulse});
}

TEST_P(GameAudioEffect, MinimumIntervalDropsSoundAndHaptic) {
    play();
    const int interval = GetParam().intervalMs;
    if (interval == 0) {
        play();  // no time passes at all
        EXPECT_EQ(h.hub.callsOf("playBytes").size(), 2u);
        EXPECT_EQ(h.haptics->pulses.size(), 2u);
        return;
    }
    // One millisecond short of the interval (34 ms for the tap's 35) keeps the second play inside
    // the window, so it is dropped.
    h.clock.advanceMs(interval - 1);
    bool finished = false;
    play(&finished);
    // A dropped play still runs its completion.
    EXPECT_TRUE(finished);
    EXPECT_EQ(h.hub.callsOf("playBytes").size(), 1u);
    EXPECT_EQ(h.haptics->pulses.size(), 1u);
    // The dropped attempt did not move the stamp: one more millisecond is enough.
    h.clock.advanceMs(1);
    play();
    EXPECT_EQ(h.hub.callsOf("playBytes").size(), 2u);
    EXPECT_EQ(h.haptics->pulses.size(), 2u);
}

TEST_P(GameAudioEffect, MutedOrEffectsOffStillPulsesAndAdvancesTheStamp) {
    h.audio->setMuted(true);
    play();
    EXPECT_TRUE(h.hub.callsOf("playBytes").empty());
    EXPECT_EQ(h.haptics->pulses.size(), 1u);
    h.audio->setMuted(false);
    h.audio->updateSettings(/*bgmEnabled=*/true, /*hapticsEnabled=*/true, /*sfxEnabled=*/false);
    // Advancing by the full interval rules timing out, so the missing playBytes comes only from
    // effects being off.
    h.clock.advanceMs(GetParam().intervalMs);
    play();
    EXPECT_TRUE(h.hub.callsOf("playBytes").empty());
    EXPECT_EQ(h.haptics->pulses.size(), 2u);
    if (GetParam().intervalMs > 0) {
        // The muted play above advanced the stamp.
        h.audio->updateSettings(true, true, true);
        // interval - 1 after the effects-off play falls inside the window, so this play is dropped
        // even with effects back on.
        h.clock.advanceMs(GetParam().intervalMs - 1);
        play();
        EXPECT_TRUE(h.hub.callsOf("playBytes").empty());
    }
}

TEST_P(GameAudioEffect, HapticsOffSoundsWithoutPulse) {
    h.audio->updateSettings(true, /*hapticsEnabled=*/false, true);
    play();
    EXPECT_EQ(h.hub.callsOf("playBytes").size(), 1u);
    EXPECT_TRUE(h.haptics->pulses.empty());
}

TEST_P(GameAudioEffect, FailuresAreIgnored) {
    // Failing setVolume, the second step, stops the chain before playBytes is reached.
    h.hub.failCallsStartingWith("setVolume");
    h.haptics->throwing = true;
    bool finished = false;
    play(&finished);
    // The completion still runs despite the failed request and the throwing haptic engine.
    EXPECT_TRUE(finished);
    // A failed step skips the rest of the playback request.
    EXPECT_TRUE(h.hub.callsOf("playBytes").empty());
}

// Tap and merge have minimum intervals of 35 and 50 ms; error and success are never dropped.
INSTANTIATE_TEST_SUITE_P(
    Effects, GameAudioEffect,
    ::testing::Values(EffectCase{"tap", &GameAudio::playTap, 2338, 44, "selection", 35},
                      EffectCase{"merge", &GameAudio::playMerge, 16184, 50, "light", 50},
                      EffectCase{"error", &GameAudio::playError, 7542, 48, "heavy", 0},
                      EffectCase{"success", &GameAudio::playSuccess, 29368, 58, "medium", 0}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

TEST(GameAudioEffects, TapAndMergeIntervalsAreIndependentAndShareOnePlayer) {
    GameAudioHarness h;
    h.audio->playTap();
    h.audio->playMerge();
    h.hub.completeAll();
    // After 40 ms the tap's 35 ms interval has passed but the merge's 50 ms has not, so only the
    // tap plays again.
    h.clock.advanceMs(40);
    h.audio->playTap();   // 40 ms after the last tap: plays
    h.audio->playMerge();  // 40 ms after the last merge: dropped
    h.hub.completeAll();
    EXPECT_EQ(h.hub.callsOf("playBytes"),
              (std::vector<std::string>{"playBytes 2338", "playBytes 16184", "playBytes 2338"}));
    // A single created player shows that both effects share one player.
    EXPECT_EQ(h.hub.created, 1);
}

// ---- Settings and mute --------------------------------------------------------

TEST(GameAudioSettings, SetMutedWithSameValueDoesNothing) {
    GameAudioHarness h;
    int notifications = 0;
    QObject::connect(h.audio.get(), &GameAudio::changed, [&notifications] { ++notifications; });
    // Unmuting while already unmuted emits no changed signal.
    h.audio->setMuted(false);
    EXPECT_EQ(notifications, 0);
    h.audio->setMuted(true);
    h.audio->setMuted(true);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(h.audio->sessionMuted());
    EXPECT_FALSE(h.audio->isEffectivelySfxAllowed());
}

struct MuteRuleCase {
    bool bgm;
    bool sfx;
    bool mutedAfter;
};

TEST(GameAudioSettings, UpdateSettingsClearsMuteWhenEffectsOrMusicAreOn) {
    const MuteRuleCase cases[] = {
        {true, true, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& c : cases) {
        GameAudioHarness h;
        h.audio->setMuted(true);
        int notifications = 0;
        QObject::connect(h.audio.get(), &GameAudio::changed, [&notifications] { ++notifications; });
        h.audio->updateSettings(c.bgm, false, c.sfx);
        EXPECT_EQ(h.audio->sessionMuted(), c.mutedAfter) << "bgm " << c.bgm << " sfx " << c.sfx;
        EXPECT_EQ(h.audio->bgmEnabled(), c.bgm);
        EXPECT_EQ(h.audio->sfxEnabled(), c.sfx);
        EXPECT_FALSE(h.audio->hapticsEnabled());
        // Each updateSettings call emits exactly one changed signal, even when the settings and
        // the mute state both change.
        EXPECT_EQ(notifications, 1);
    }
}

TEST(GameAudioSettings, EffectsOnMusicOffUnmutesAndStopsTheMusic) {
    GameAudioHarness h;
    h.enterGameAndSettle();
    ASSERT_TRUE(h.audio->bgmPlaying());
    h.audio->setMuted(true);
    h.hub.completeAll();
    h.audio->setMuted(false);
    h.hub.completeAll();
    ASSERT_TRUE(h.audio->bgmPlaying());
    // A snapshot of the stop count, so exactly one new stop can be attributed to turning the music
    // off.
    const auto stopsBefore = h.hub.callsOf("stop").size();
    h.audio->updateSettings(/*bgmEnabled=*/false, true, /*sfxEnabled=*/true);
    h.hub.completeAll();
    EXPECT_FALSE(h.audio->sessionMuted());
    EXPECT_FALSE(h.audio->bgmPlaying());
    EXPECT_EQ(h.hub.callsOf("stop").size(), stopsBefore + 1);
    // With music off, unlocking starts nothing.
    h.audio->unlockAndStartBgm();
    h.hub.completeAll();
    EXPECT_FALSE(h.audio->bgmPlaying());
}

// ---- Music --------------------------------------------------------------------

TEST(GameAudioMusic, TrackPathsAreTheTwentyAssets) {
    const QStringList& assets = GameAudio::bgmAssets();
    ASSERT_EQ(assets.size(), 20);
    EXPECT_EQ(assets.first(), "audio/bgm/bgm_01.m4a");
    // Index 8 maps to bgm_09 because the file names count from 01 with two digits.
    EXPECT_EQ(assets.at(8), "audio/bgm/bgm_09.m4a");
    EXPECT_EQ(assets.last(), "audio/bgm/bgm_20.m4a");
}

TEST(GameAudioMusic, NeverStartsWithoutAnOpenGame) {
    GameAudioHarness h;
    h.audio->updateSettings(true, true, true);
    h.audio->setAppActive(false);
    h.audio->setAppActive(true);
    h.audio->setMuted(true);
    h.audio->setMuted(false);
    h.audio->unlockAndStartBgm();
    h.hub.completeAll();
    EXPECT_TRUE(h.hub.callsOf("playAsset").empty());
    // No player is even created while no game is open.
    EXPECT_EQ(h.hub.created, 0);
    EXPECT_FALSE(h.audio->bgmPlaying());
    // Some of these calls still advance the generation even though nothing starts.
    EXPECT_GT(h.audio->bgmGeneration(), 0);
}

TEST(GameAudioMusic, StartRunsReleaseVolumeStopPlayThenPlays) {
    GameAudioHarness h;
    bool finished = false;
    h.audio->enterGame([&finished] { finished = true; });
    h.hub.completeAll();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(h.audio->bgmPlaying());
    const auto calls = bodies(h.hub.calls);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "releaseModeStop");
    // Music volume is logged as 38, which is 0.38 rounded.
    EXPECT_EQ(calls[1], "setVolume 38");
    EXPECT_EQ(calls[2], "stop");
    EXPECT_EQ(calls[3].rfind("playAsset audio/bgm/bgm_", 0), 0u);
}

TEST(GameAudioMusic, TwentyStartsPlayEveryTrackOnceAndTheNextBagNeverRepeats) {
    GameAudioHarness h;
    // Forty-one starts give two full bags of twenty plus one draw from a third bag, so the check
    // covers a bag boundary in both directions.
    for (int start = 0; start < 41; ++start) {
        h.audio->enterGame();  // even while playing: moves on to the next track
        h.hub.completeAll();
    }
    const auto plays = h.hub.callsOf("playAsset");
    ASSERT_EQ(plays.size(), 41u);
    for (int bag = 0; bag < 2; ++bag) {
        const std::set<std::string> distinct(plays.begin() + 20 * bag, plays.begin() + 20 * (bag + 1));
        EXPECT_EQ(distinct.size(), 20u);
    }
    for (std::size_t i = 1; i < plays.size(); ++i) {
        // Covers draws 20 and 40, where a new bag begins right after the old one ends.
        EXPECT_NE(plays[i], plays[i - 1]) << "draw " << i;
    }
}

TEST(GameAudioMusic, TrackEndStartsTheNextTrack) {
    GameAudioHarness h;
    h.enterGameAndSettle();
    ASSERT_EQ(h.hub.alive.size(), 1u);
    // The only live player is the music player, because no effect has played yet.
    h.hub.alive.front()->finishTrack();
    // A track end clears playing at once; the next track counts only after its requests complete.
    EXPECT_FALSE(h.audio->bgmPlaying());
    h.hub.completeAll();
    EXPECT_TRUE(h.audio->bgmPlaying());
    const auto plays = h.hub.callsOf("playAsset");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NE(plays[0], plays[1]);
}

TEST(GameAudioMusic, TrackEndWhileNotAllowedStartsNothing) {
    GameAudioHarness h;
    h.enterGameAndSettle();
    h.audio->setMuted(true);
    h.hub.completeAll();
    h.hub.alive.front()->finishTrack();
    h.hub.completeAll();
    // Muted, the track end starts no new track.
    EXPECT_EQ(h.hub.callsOf("playAsset").size(), 1u);
}

TEST(GameAudioMusic, InactiveStopsOnlyTheMusicAndResumeStartsTheNextTrack) {
    GameAudioHarness h;
    h.enterGameAndSettle();
    h.audio->setAppActive(false);
    h.hub.completeAll();
    EXPECT_FALSE(h.audio->bgmPlaying());
    EXPECT_TRUE(h.audio->inGame());
    // Effects still sound while inactive.
    h.audio->playTap();
    h.hub.completeAll();
    EXPECT_EQ(h.hub.callsOf("playBytes").size(), 1u);
    // Unlocking while inactive starts nothing.
    h.audio->unlockAndStartBgm();
    h.hub.completeAll();
    EXPECT_EQ(h.hub.callsOf("playAsset").size(), 1u);
    h.audio->setAppActive(true);
    h.hub.completeAll();
    EXPECT_TRUE(h.audio->bgmPlaying());
    const auto plays = h.hub.callsOf("playAsset");
    ASSERT_EQ(plays.size(), 2u);
    // Resuming draws the next track from the bag instead of replaying the previous one.
    EXPECT_NE(plays[1], plays[0]);
}

TEST(GameAudioMusic, LeaveAndReleaseStopTheMusic) {
    GameAudioHarness h;
    h.enterGameAndSettle();
    bool left = false;
    h.audio->leaveGame([&left] { left = true; });
    h.hub.completeAll();
    EXPECT_TRUE(left);
    EXPECT_FALSE(h.audio->inGame());
    EXPECT_FALSE(h.audio->bgmPlaying());
    const auto stops = h.hub.callsOf("stop").size();
    bool released = false;
    h.audio->releaseGameAudio([&released] { released = true; });
    h.hub.completeAll();
    EXPECT_TRUE(released);
    // Releasing issues one more stop even though the music is already stopped.
    EXPECT_EQ(h.hub.callsOf("stop").size(), stops + 1);
}

TEST(GameAudioMusic, UnlockStartsOnlyWhenAllowedAndNotPlaying) {
    GameAudioHarness h;
    h.hub.failCallsStartingWith("playAsset");
    h.enterGameAndSettle();
    // With playAsset failing, the game is open but the music is not playing.
    EXPECT_FALSE(h.audio->bgmPlaying());
    // An empty prefix turns failure off again.
    h.hub.failCallsStartingWith("");
    h.audio->unlockAndStartBgm();
    h.hub.completeAll();
    EXPECT_TRUE(h.audio->bgmPlaying());
    // The music is already playing, so this unlock adds no playAsset.
    h.audio->unlockAndStartBgm();
    h.hub.completeAll();
    EXPECT_EQ(h.hub.callsOf("playAsset").size(), 2u);
}

TEST(GameAudioMusic, MutedGameStartsNoMusicUntilUnmuted) {
    GameAudioHarness h;
    h.audio->setMuted(true);
    h.audio->enterGame();
    h.audio->unlockAndStartBgm();
    h.hub.completeAll();
    EXPECT_TRUE(h.hub.callsOf("playAsset").empty());
    h.audio->setMuted(false);
    // Unmuting inside an open game starts the music without another unlock.
    h.hub.completeAll();
    EXPECT_TRUE(h.audio->bgmPlaying());
}

// ---- Generations ----------------------------------------------------------------

TEST(GameAudioGenerations, StartOvertakenByStopPlaysNothingFurther) {
    // The stop lands after zero, one or two of the start's requests have completed. Each time, the
    // start sees a newer generation at its next wait and never reaches playAsset.
    for (int waitsCompleted = 0; waitsCompleted < 3; ++waitsCompleted) {
        GameAudioHarness h;
        h.audio->enterGame();
        for (int k = 0; k < waitsCompleted; ++k) {
            h.hub.completeNext();
        }
        h.audio->stopBgm();
        h.hub.completeAll();
        EXPECT_TRUE(h.hub.callsOf("playAsset").empty()) << "after " << waitsCompleted << " waits";
        EXPECT_FALSE(h.audio->bgmPlaying());
    }
}

TEST(GameAudioGenerations, QuickSettingChangesLeaveOnlyTheNewestStart) {
    GameAudioHarness h;
    h.audio->enterGame();
    h.audio->updateSettings(false, true, true);  // music off: stop
    h.audio->updateSettings(true, true, true);   // music on again: a newer start
    h.hub.completeAll();
    // The first start was overtaken, so only the newest one plays.
    EXPECT_EQ(h.hub.callsOf("playAsset").size(), 1u);
    EXPECT_TRUE(h.audio->bgmPlaying());
}

TEST(GameAudioGenerations, StartOvertakenWhilePlayIsPendingStopsThePlayer) {
    GameAudioHarness h;
    h.audio->enterGame();
    // Releases requests until playAsset is logged, leaving its completion still queued.
    while (h.hub.callsOf("playAsset").empty()) {
        ASSERT_TRUE(h.hub.completeNext());
    }
    // The play request is pending; a newer stop overtakes the start.
    h.audio->setAppActive(false);
    const auto stopsBefore = h.hub.callsOf("stop").size();
    h.hub.completeAll();
    // When the pending play completes, the overtaken start issues one extra stop.
    EXPECT_EQ(h.hub.callsOf("stop").size(), stopsBefore + 1);
    EXPECT_FALSE(h.audio->bgmPlaying());
}

TEST(GameAudioGenerations, StopBetweenTwoStartsLeavesOnlyTheSecondPlaying) {
    GameAudioHarness h;
    h.audio->enterGame();
    h.audio->stopBgm();
    h.enterGameAndSettle();
    // The first start gave up at its first wait; only the second one played.
    EXPECT_EQ(h.hub.callsOf("playAsset").size(), 1u);
    // The generation reaches 3 after the start, the stop and the second start.
    EXPECT_EQ(h.audio->bgmGeneration(), 3);
}

TEST(GameAudioSilent, WithoutPlayersOrHapticsEveryOperationCompletesAtOnce) {
    // An empty factory, null haptics and an empty clock leave no player to create.
    GameAudio audio({}, nullptr, {});
    int completed = 0;
    auto count = [&completed] { ++completed; };
    audio.playTap(count);
    audio.playMerge(count);
    audio.playError(count);
    audio.playSuccess(count);
    audio.enterGame(count);
    audio.unlockAndStartBgm(count);
    audio.setAppActive(false, count);
    audio.leaveGame(count);
    // All eight operations complete synchronously, without any completion being pumped.
    EXPECT_EQ(completed, 8);
    EXPECT_FALSE(audio.bgmPlaying());
}

// ---- Disposal -------------------------------------------------------------------

TEST(GameAudioDispose, BeforeAnySoundDisposesNoPlayer) {
    GameAudioHarness h;
    h.audio->dispose();
    EXPECT_EQ(h.hub.created, 0);
    EXPECT_EQ(h.hub.destroyed, 0);
    bool finished = false;
    h.audio->playTap([&finished] { finished = true; });
    h.audio->enterGame();
    // After disposal, a tap completes at once and enterGame builds no player.
    EXPECT_TRUE(finished);
    EXPECT_EQ(h.hub.created, 0);
}

TEST(GameAudioDispose, ReleasesBothPlayersAndDropsPendingWork) {
    GameAudioHarness h;
    h.audio->playTap();
    h.enterGameAndSettle();
    h.audio->playMerge();
    // One effect player and one music player.
    ASSERT_EQ(h.hub.created, 2);
    const int generation = h.audio->bgmGeneration();
    h.audio->dispose();
    EXPECT_EQ(h.hub.destroyed, 2);
    // Destroying both players also removes their queued completions.
    EXPECT_TRUE(h.hub.pending.empty());
    EXPECT_FALSE(h.audio->inGame());
    EXPECT_FALSE(h.audio->bgmPlaying());
    // Disposal leaves the generation unchanged.
    EXPECT_EQ(h.audio->bgmGeneration(), generation);
    h.audio.reset();  // the destructor does not dispose twice
    EXPECT_EQ(h.hub.destroyed, 2);
}

}  // namespace
}  // namespace tolvaren
