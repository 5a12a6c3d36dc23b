/*
 * Keeps the state of one game session (status, score, best score, level, stars and elapsed time)
 * and emits changed whenever it moves. A periodic timer advances the clock while the game is
 * playing, and a single-shot timer debounces auto-saves. finish() ends the game, snapshots it into
 * a FinishRun and, after the end sound, runs a chain of storage steps, each waiting on the
 * previous one and failing the run's promise at the first error. dispose() stops the timers,
 * releases audio and disconnects changed, after which finish and auto-saves do nothing.
 */
#include "core/session/game_session_controller.h"

#include "core/audio/game_audio.h"
#include "core/session/qt_session_timer_source.h"
#include "core/storage/game_storage.h"

#include <QHashFunctions>
#include <QPointer>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace tolvaren {

// One run of finish(): the values of the finished game, taken when finish
// starts, so that a restart or level change from the result card while the
// storage steps still wait cannot change what they record.
struct GameSessionController::FinishRun {
    QPointer<GameSessionController> controller;
    GameStorage* storage;
    std::weak_ptr<const void> storageLifetime;
    std::string gameId;
    GameSessionStatus result;
    qint64 score;
    int level;
    GameDifficulty difficulty;
    int elapsedSeconds;
    int stars;
    std::optional<QString> dailyDate;
    std::optional<qint64> dailySeed;
    StoragePromise<void> done;

    // The run can outlive the controller. The QPointer becomes null when the controller is
    // destroyed, and a disposed controller counts as gone too.
    bool controllerGone() const { return controller.isNull() || controller->disposed_; }

    // The storage for the next step, or null after failing the run when the
    // storage is gone (torn down while a step still waited on the event loop).
    GameStorage* storageForNextStep() {
        // Each step checks the storage's lifetime token before calling it. Once the token has
        // expired, the run's future fails as closed and the chain stops.
        if (storage == nullptr || storageLifetime.expired()) {
            done.fail(StorageError(StorageError::Kind::closed, "the storage closed before the result was recorded"));
            return nullptr;
        }
        return storage;
    }
};

namespace {

std::shared_ptr<SessionTimerSource> timersOrQt(std::shared_ptr<SessionTimerSource> timers) {
    return timers ? std::move(timers) : std::make_shared<QtSessionTimerSource>();
}

}  // namespace

GameSessionController::GameSessionController(Options options, QObject* parent)
    : QObject(parent),
      gameId_(std::move(options.gameId)),
      storageKey_(gameId_.toStdString()),
      storage_(options.storage),
      audio_(options.audio),
      dailyDate_(std::move(options.dailyDate)),
      dailySeed_(options.dailySeed),
      levelSeedOffset_(std::move(options.levelSeedOffset)),
      timers_(timersOrQt(std::move(options.timers))) {
    // Each tick adds one to elapsedSeconds_, but only while playing. The best score and level
    // stars load asynchronously and arrive later through changed.
    clockTimer_ = timers_->startPeriodic(kClockInterval, [this] { tick(); });
    loadBestScore();
}

GameSessionController::~GameSessionController() {
    // The timer source may outlive the controller; its callbacks must not.
    timers_->cancel(clockTimer_);
    cancelAutoSave();
}

int GameSessionController::highestUnlockedLevel() const {
    if (levelStars_.empty()) {
        return 1;
    }
    // The map is ordered by level, so its last key is the highest level with stars, and the next
    // level is the one unlocked. Example: stars for levels 1 and 2 give 3, clamped to kLastLevel.
    return std::clamp(levelStars_.rbegin()->first + 1, 1, kLastLevel);
}

qint64 GameSessionController::effectiveSeed() const {
    if (dailySeed_) {
        return *dailySeed_;
    }
    const qint64 offset = levelSeedOffset_ ? levelSeedOffset_(level_) : 0;
    // The global hash seed is drawn once per run: seeds are stable within a
    // run and differ between runs.
    const size_t h = qHashMulti(QHashSeed::globalSeed(), gameId_, level_, offset);
    // The mask keeps the low 31 bits, so the seed is never negative.
    return static_cast<qint64>(h & 0x7fffffffu);
}

int GameSessionController::starsForWin(int elapsedSeconds) {
    // Example: 45 s earns 3 stars, 46 s and 120 s earn 2, and 121 s earns 1.
    if (elapsedSeconds <= 45) {
        return 3;
    }
    return elapsedSeconds <= 120 ? 2 : 1;
}

void GameSessionController::tick() {
    if (status_ != GameSessionStatus::playing) {
        return;
    }
    ++elapsedSeconds_;
    emit changed();
}

void GameSessionController::safeNotify() {
    if (!disposed_) {
        emit changed();
    }
}

void GameSessionController::updateScore(qint64 score) {
    if (score == score_) {
        return;
    }
    const qint64 old = score_;
    score_ = score;
    // The best score only rises here. The merge sound plays only when the score goes up, not when
    // it drops.
    bestScore_ = std::max(bestScore_, score);
    if (score > old) {
        audio_->playMerge();
    }
    emit changed();
}

void GameSessionController::pause() {
    if (status_ == GameSessionStatus::playing) {
        status_ = GameSessionStatus::paused;
        emit changed();
    }
}

void GameSessionController::resume() {
    if (status_ == GameSessionStatus::paused) {
        status_ = GameSessionStatus::playing;
        emit changed();
    }
}

void GameSessionController::restart() {
    // A state scheduled for the game that is being replaced must not come back.
    cancelAutoSave();
    status_ = GameSessionStatus::playing;
    score_ = 0;
    elapsedSeconds_ = 0;
    // The nonce changes on every restart, so even a restart with identical settings can be told
    // apart.
    ++restartNonce_;
    storage_->clearGameState(storageKey_);
    emit changed();
}

void GameSessionController::nextLevel() {
    level_ = std::min(level_ + 1, kLastLevel);
    restart();
}

void GameSessionController::setLevel(int level) {
    const int chosen = std::clamp(level, 1, kLastLevel);
    // Choosing the current level while playing does nothing; while paused, or after a win or loss,
    // it starts that level again.
    if (chosen != level_ || status_ != GameSessionStatus::playing) {
        level_ = chosen;
        restart();
    }
}

void GameSessionController::setDifficulty(GameDifficulty difficulty) {
    if (difficulty != difficulty_) {
        difficulty_ = difficulty;
        restart();
    }
}

void GameSessionController::setMode(GameMode mode) {
    // Unlike a level or difficulty change, a mode change does not restart the game.
    if (mode != mode_) {
        mode_ = mode;
        emit changed();
    }
}

void GameSessionController::cancelAutoSave() {
    if (autoSaveTimer_ != 0) {
        timers_->cancel(autoSaveTimer_);
        autoSaveTimer_ = 0;
    }
}

void GameSessionController::scheduleAutoSave(const nlohmann::json& state) {
    const bool ended = status_ != GameSessionStatus::playing && status_ != GameSessionStatus::paused;
    // Daily games and ended games are never auto-saved. Each call cancels the pending save, so
    // only the last state within kAutoSaveDelay is written.
    if (isDaily() || ended || disposed_) {
        return;
    }
    cancelAutoSave();
    // The state is captured by copy, while difficulty_ is read when the timer fires. Clearing
    // autoSaveTimer_ first keeps cancelAutoSave from cancelling a timer that has already run.
    autoSaveTimer_ = timers_->startSingleShot(kAutoSaveDelay, [this, state] {
        autoSaveTimer_ = 0;
        try {
            storage_->saveGameState(storageKey_, difficulty_, state);
        } catch (const std::exception&) {
            // An auto-save is best effort; a failure changes nothing here.
        }
    });
}

void GameSessionController::loadBestScore() {
    storage_->getStats(storageKey_).then(this, [this](const StorageResult<std::optional<GameStat>>& stats) {
        if (!stats.ok() || disposed_) {
            return;
        }
        // A stored best score replaces the in-memory one only when it is higher, so a score
        // reached before loading finished is kept.
        if (stats.value() && stats.value()->bestScore > bestScore_) {
            bestScore_ = stats.value()->bestScore;
        }
        storage_->getLevelStarsMap(storageKey_).then(this, [this](const StorageResult<std::map<int, int>>& stars) {
            if (!stars.ok()) {
                return;
            }
            levelStars_ = stars.value();
            if (disposed_) {
                return;
            }
            // Once any stars exist, the session moves to the highest unlocked level. The level
            // stars are only requested after the stats load succeeds.
            if (!levelStars_.empty()) {
                level_ = highestUnlockedLevel();
            }
            safeNotify();
        });
    });
}

StorageFuture<void> GameSessionController::finish(qint64 score, GameSessionStatus result) {
    const bool running = status_ == GameSessionStatus::playing || status_ == GameSessionStatus::paused;
    const bool ending = result != GameSessionStatus::playing && result != GameSessionStatus::paused;
    // Finishing twice, finishing a session that is not running, or passing a running status
    // returns an already-succeeded future and records nothing.
    if (disposed_ || !running || !ending) {
        StoragePromise<void> ignored;
        ignored.succeed({});
        return ignored.future();
    }
    updateScore(score);
    status_ = result;
    const bool won = result == GameSessionStatus::won;
    lastEarnedStars_ = won ? starsForWin(elapsedSeconds_) : 0;
    // The game is over: a state scheduled for it must not be written after
    // its saved game has been deleted.
    cancelAutoSave();

    // The shared run is kept alive by the callbacks that capture it, not by the controller. A null
    // storage gets an empty lifetime, so the first storage step fails the run.
    auto run = std::make_shared<FinishRun>(FinishRun{this, storage_, storage_ != nullptr ? storage_->lifetime() : std::weak_ptr<const void>{}, storageKey_, result, score_, level_, difficulty_,
                                                     elapsedSeconds_, lastEarnedStars_, dailyDate_, dailySeed_, {}});
    StorageFuture<void> completion = run->done.future();
    // Listeners see the ended status and the earned stars before the end sound and the storage
    // steps begin.
    safeNotify();

    auto afterSound = [run] { continueFinishAfterSound(run); };
    if (won) {
        audio_->playSuccess(afterSound);
    } else {
        audio_->playError(afterSound);
    }
    return completion;
}

void GameSessionController::continueFinishAfterSound(const std::shared_ptr<FinishRun>& run) {
    // If the controller went away during the sound, the run succeeds without recording anything.
    if (run->controllerGone()) {
        run->done.succeed({});
        return;
    }
    // A loss skips the level completion and goes straight to clearing the save and recording the
    // match. A win first records the level's stars and refreshes levelStars_.
    if (run->result != GameSessionStatus::won) {
        finishStorageSteps(run);
        return;
    }
    GameStorage* storage = run->storageForNextStep();
    if (storage == nullptr) {
        return;
    }
    storage->recordLevelCompletion({run->gameId, run->level, run->stars, run->score})
        .then(nullptr, [run](const StorageResult<void>& recorded) {
            if (!recorded.ok()) {
                run->done.fail(recorded.error());
                return;
            }
            // If the controller is gone once the level is recorded, the run ends successfully
            // without the remaining steps.
            if (run->controllerGone()) {
                run->done.succeed({});
                return;
            }
            using LevelStars = StorageResult<std::map<int, int>>;
            GameStorage* storage = run->storageForNextStep();
            if (storage == nullptr) {
                return;
            }
            storage->getLevelStarsMap(run->gameId).then(nullptr, [run](const LevelStars& stars) {
                if (!stars.ok()) {
                    run->done.fail(stars.error());
                    return;
                }
                // The refreshed stars reach the controller only if it still exists; the remaining
                // steps run either way.
                if (GameSessionController* controller = run->controller) {
                    controller->levelStars_ = stars.value();
                    controller->safeNotify();
                }
                finishStorageSteps(run);
            });
        });
}

void GameSessionController::finishStorageSteps(const std::shared_ptr<FinishRun>& run) {
    // From here on every step runs, even when the frame closes meanwhile.
    GameStorage* storage = run->storageForNextStep();
    if (storage == nullptr) {
        return;
    }
    storage->clearGameState(run->gameId).then(nullptr, [run](const StorageResult<void>& cleared) {
        if (!cleared.ok()) {
            run->done.fail(cleared.error());
            return;
        }
        GameStorage* storage = run->storageForNextStep();
        if (storage == nullptr) {
            return;
        }
        // Elapsed seconds are widened before multiplying, giving milliseconds: for example, 46 s
        // becomes 46000.
        storage
            ->recordMatchResult({run->gameId, run->difficulty, run->score,
                                 static_cast<std::int64_t>(run->elapsedSeconds) * 1000,
                                 enumName(run->result).toStdString()})
            .then(nullptr, [run](const StorageResult<void>& recorded) {
                if (!recorded.ok()) {
                    run->done.fail(recorded.error());
                    return;
                }
                // Only a won game with both a daily date and a daily seed marks the daily
                // challenge; otherwise the run succeeds here.
                const bool dailyWin = run->dailyDate && run->dailySeed && run->result == GameSessionStatus::won;
                if (!dailyWin) {
                    run->done.succeed({});
                    return;
                }
                GameStorage* storage = run->storageForNextStep();
                if (storage == nullptr) {
                    return;
                }
                storage
                    ->markDailyChallengeCompleted(
                        {run->dailyDate->toStdString(), run->gameId, *run->dailySeed, run->score})
                    .then(nullptr, [run](const StorageResult<void>& marked) {
                        if (marked.ok()) {
                            run->done.succeed({});
                        } else {
                            run->done.fail(marked.error());
                        }
                    });
            });
    });
}

void GameSessionController::dispose() {
    // A second dispose does nothing. Afterwards finish, auto-saves and safeNotify stay silent, and
    // finish chains still running see the controller as gone.
    if (disposed_) {
        return;
    }
    disposed_ = true;
    timers_->cancel(clockTimer_);
    clockTimer_ = 0;
    cancelAutoSave();
    audio_->releaseGameAudio();
    // Disconnecting every receiver also stops direct emits, such as those from updateScore, from
    // reaching anyone.
    disconnect(this, &GameSessionController::changed, nullptr, nullptr);
}

}  // namespace tolvaren
