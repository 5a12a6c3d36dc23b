#pragma once

#include "core/registry/game_enums.h"
#include "core/session/session_timer_source.h"
#include "core/storage/storage_future.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace tolvaren {

class GameAudio;
class GameStorage;

// The observable state of one visit to one game: the frame creates one when
// it opens a game and disposes it when it closes. Game views read it and
// report through updateScore, finish and scheduleAutoSave only. Emits
// changed() after every real change. Lives on the UI thread.
class GameSessionController : public QObject {
    Q_OBJECT

public:
    static constexpr int kLastLevel = 30;
    static constexpr std::chrono::milliseconds kClockInterval{1000};
    static constexpr std::chrono::milliseconds kAutoSaveDelay{600};

    using LevelSeedOffset = std::function<qint64(int level)>;

    struct Options {
        QString gameId;
        GameStorage* storage = nullptr;  // outlives the controller
        GameAudio* audio = nullptr;      // outlives the controller
        std::optional<QString> dailyDate;
        std::optional<qint64> dailySeed;
        LevelSeedOffset levelSeedOffset;              // none: offset 0
        std::shared_ptr<SessionTimerSource> timers;  // none: Qt timers
    };

    // Starts the one-second clock and loads the best score and level stars.
    explicit GameSessionController(Options options, QObject* parent = nullptr);
    ~GameSessionController() override;

    GameSessionController(const GameSessionController&) = delete;
    GameSessionController& operator=(const GameSessionController&) = delete;

    const QString& gameId() const { return gameId_; }
    GameStorage* storage() const { return storage_; }
    GameAudio* audio() const { return audio_; }
    const std::optional<QString>& dailyDate() const { return dailyDate_; }
    std::optional<qint64> dailySeed() const { return dailySeed_; }
    GameSessionStatus status() const { return status_; }
    GameDifficulty difficulty() const { return difficulty_; }
    // The mode the player chose for this visit (against the computer or two
    // players on one screen); single player until a view sets one. It
    // outlives restarts, levels and difficulty changes, so the view the
    // frame builds for the next game starts in it.
    GameMode mode() const { return mode_; }
    qint64 score() const { return score_; }
    qint64 bestScore() const { return bestScore_; }
    int elapsedSeconds() const { return elapsedSeconds_; }
    int restartNonce() const { return restartNonce_; }
    int level() const { return level_; }
    int lastEarnedStars() const { return lastEarnedStars_; }
    const std::map<int, int>& levelStars() const { return levelStars_; }
    bool isDisposed() const { return disposed_; }
    // The timers the session runs on (Qt timers in the application, the
    // test's manual source in tests); game views start theirs on it too.
    const std::shared_ptr<SessionTimerSource>& timers() const { return timers_; }

    // A view whose game moves on by itself (a frame loop, a periodic tick, a
    // timed playback) says so once; the frame then holds the game paused
    // while the quick guide of a first visit is shown.
    void markRealTime() { realTime_ = true; }
    bool isRealTime() const { return realTime_; }

    // Both the daily date and the daily seed are set.
    bool isDaily() const { return dailyDate_.has_value() && dailySeed_.has_value(); }
    // 1 without stored stars, else the largest stored level plus one, at most 30.
    int highestUnlockedLevel() const;
    // The daily seed unchanged, else a 31-bit hash of game id, level and the
    // level's remote offset; stable within one run of the application.
    qint64 effectiveSeed() const;

    // Stars a won game earns for its playing time.
    static int starsForWin(int elapsedSeconds);

    void updateScore(qint64 score);
    // Ends a playing or paused game: stars, sound, level progress, saved game
    // deleted, match recorded, won daily challenge recorded. Completes after
    // its last step; fails with the StorageError of a failing step. Ignored
    // (completes at once) once the game has ended, after dispose, and for a
    // result other than won, lost or draw.
    StorageFuture<void> finish(qint64 score, GameSessionStatus result);
    // Writes `state` as the saved game 600 ms after the last call; nothing in
    // a daily session or after the end of the game.
    void scheduleAutoSave(const nlohmann::json& state);
    void pause();
    void resume();
    void restart();
    void nextLevel();
    void setLevel(int level);
    void setDifficulty(GameDifficulty difficulty);
    // Records the chosen mode; the game itself goes on (the view starts its
    // own fresh game in it).
    void setMode(GameMode mode);
    // Stops the clock and any pending auto-save, releases the game's audio.
    void dispose();

signals:
    void changed();

private:
    struct FinishRun;

    void tick();
    void loadBestScore();
    void cancelAutoSave();
    void safeNotify();
    static void continueFinishAfterSound(const std::shared_ptr<FinishRun>& run);
    static void finishStorageSteps(const std::shared_ptr<FinishRun>& run);

    const QString gameId_;
    const std::string storageKey_;  // gameId_ as the storage takes it
    GameStorage* const storage_;
    GameAudio* const audio_;
    const std::optional<QString> dailyDate_;
    const std::optional<qint64> dailySeed_;
    const LevelSeedOffset levelSeedOffset_;
    const std::shared_ptr<SessionTimerSource> timers_;

    GameSessionStatus status_ = GameSessionStatus::playing;
    GameDifficulty difficulty_ = GameDifficulty::normal;
    GameMode mode_ = GameMode::singlePlayer;
    qint64 score_ = 0;
    qint64 bestScore_ = 0;
    int elapsedSeconds_ = 0;
    int restartNonce_ = 0;
    int level_ = 1;
    int lastEarnedStars_ = 0;
    std::map<int, int> levelStars_;
    SessionTimerSource::TimerId clockTimer_ = 0;
    SessionTimerSource::TimerId autoSaveTimer_ = 0;
    bool disposed_ = false;
    bool realTime_ = false;
};

}  // namespace tolvaren
