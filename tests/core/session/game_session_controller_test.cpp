/*
 * Exercises GameSessionController through SessionFixture, whose manual timers fire the
 * once-a-second clock and the auto-save delay only when a test advances time. Each test starts a
 * session and drives it with commands such as pause, finish, setLevel and scheduleAutoSave. It
 * then reads the session's state or what reached storage, sounds and the database. finish is
 * awaited before its storage effects are checked, and several loops use a fresh game id per case
 * so that stored stars, matches and saves from earlier cases do not mix.
 */
#include "core/session/game_session_controller.h"

#include "session_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <set>

#include <nlohmann/json.hpp>

namespace tolvaren {
namespace {

using namespace std::chrono_literals;
using testing::SessionFixture;
using Status = GameSessionStatus;

class GameSessionControllerTest : public SessionFixture {};

TEST_F(GameSessionControllerTest, ClockCountsOnlyWhilePlayingAndRestartsFromZero) {
    auto session = start();
    countNotifications(*session);
    timers->advanceSeconds(3);
    EXPECT_EQ(session->elapsedSeconds(), 3);
    EXPECT_EQ(notifications, 3);

    session->pause();
    timers->advanceSeconds(5);
    EXPECT_EQ(session->elapsedSeconds(), 3);
    EXPECT_EQ(notifications, 4);  // the pause only
    session->resume();
    // After resume the first tick comes a full second later: 999 ms adds nothing, and the next
    // millisecond adds one.
    timers->advance(999ms);
    EXPECT_EQ(session->elapsedSeconds(), 3);
    timers->advance(1ms);
    EXPECT_EQ(session->elapsedSeconds(), 4);

    // restart sets the clock back to zero and keeps it running.
    session->restart();
    EXPECT_EQ(session->elapsedSeconds(), 0);
    timers->advanceSeconds(2);
    EXPECT_EQ(session->elapsedSeconds(), 2);

    // Once the game is finished the clock stops and nothing is notified, however much time passes.
    ASSERT_TRUE(await(session->finish(10, Status::lost)));
    const int atEnd = notifications;
    timers->advanceSeconds(10);
    EXPECT_EQ(session->elapsedSeconds(), 2);
    EXPECT_EQ(notifications, atEnd);

    session->dispose();
    // dispose leaves no timer behind in the manual source.
    EXPECT_EQ(timers->activeTimers(), 0u);
}

TEST_F(GameSessionControllerTest, PauseAndResumeOnlyChangeMatchingStatus) {
    auto session = start();
    countNotifications(*session);
    // resume while playing and a second pause change nothing, so only one notification is counted.
    session->resume();
    EXPECT_EQ(notifications, 0);
    session->pause();
    session->pause();
    EXPECT_EQ(session->status(), Status::paused);
    EXPECT_EQ(notifications, 1);
    // Only won, lost or draw end a game.
    ASSERT_TRUE(await(session->finish(5, Status::playing)));
    EXPECT_EQ(session->status(), Status::paused);
    EXPECT_EQ(session->score(), 0);
    // finish while paused works like while playing.
    ASSERT_TRUE(await(session->finish(5, Status::draw)));
    EXPECT_EQ(session->status(), Status::draw);
    session->pause();
    session->resume();
    EXPECT_EQ(session->status(), Status::draw);
}

TEST_F(GameSessionControllerTest, UpdateScoreNotifiesAndSoundsOnlyOnRealChanges) {
    auto session = start();
    countNotifications(*session);
    // Setting the score the session already has is no change and notifies nothing.
    session->updateScore(0);
    EXPECT_EQ(notifications, 0);

    // The rise to 50 and the drop to 20 notify; the repeated 50 does not. The best score keeps the
    // highest value, and a single merge effect results.
    session->updateScore(50);
    session->updateScore(50);
    session->updateScore(20);
    EXPECT_EQ(session->score(), 20);
    EXPECT_EQ(session->bestScore(), 50);
    EXPECT_EQ(notifications, 2);
    // The effect is waited for rather than read straight away.
    ASSERT_TRUE(testing::waitUntil([&] { return sounds->effects.size() == 1; }));
    EXPECT_EQ(sounds->effects, std::vector<std::string>{"merge"});

    // restart clears the score but keeps the best.
    session->restart();
    EXPECT_EQ(session->score(), 0);
    EXPECT_EQ(session->bestScore(), 50);
}

TEST_F(GameSessionControllerTest, WinStarsFollowThePlayingTime) {
    struct Case {
        int seconds;
        Status result;
        int stars;
    };
    // Win stars by seconds played: up to 45 gives three, 46 to 120 gives two, and beyond that
    // gives one. A loss or a draw earns none and stores nothing.
    const std::vector<Case> cases = {{0, Status::won, 3},    {45, Status::won, 3},  {46, Status::won, 2},
                                     {120, Status::won, 2},  {121, Status::won, 1}, {10, Status::lost, 0},
                                     {10, Status::draw, 0}};
    int game = 0;
    for (const auto& c : cases) {
        // A fresh id per case keeps each case's stars and match rows apart.
        const QString id = QStringLiteral("game_%1").arg(++game);
        SCOPED_TRACE(id.toStdString());
        auto session = start(id);
        timers->advanceSeconds(c.seconds);
        ASSERT_TRUE(await(session->finish(100, c.result)));
        EXPECT_EQ(session->lastEarnedStars(), c.stars);
        const auto stored = levelStars(id.toStdString());
        if (c.stars == 0) {
            EXPECT_TRUE(stored.empty());
        } else {
            // Stars are stored under level 1, the level a new game starts at.
            EXPECT_EQ(stored, (std::map<int, int>{{1, c.stars}}));
            EXPECT_EQ(session->levelStars(), stored);
        }
        ASSERT_EQ(matches(id.toStdString()).size(), 1u);
        // The recorded duration is the played seconds in milliseconds; for example, 45 s records
        // 45000.
        EXPECT_EQ(matches(id.toStdString())[0].durationMs, c.seconds * 1000);
        session->dispose();
    }
}

TEST_F(GameSessionControllerTest, FinishRecordsTheMatchThroughTheDatabase) {
    // A saved game exists beforehand, so the test can show that a win clears it.
    storage->saveGameState("sudoku", GameDifficulty::normal, {{"cells", 81}}).wait();
    auto session = start();
    session->setDifficulty(GameDifficulty::hard);
    timers->advanceSeconds(30);
    ASSERT_TRUE(await(session->finish(740, Status::won)));

    EXPECT_EQ(session->status(), Status::won);
    EXPECT_EQ(savedGame(), std::nullopt);
    const auto rows = matches();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "hard");
    EXPECT_EQ(rows[0].score, 740);
    EXPECT_EQ(rows[0].durationMs, 30000);
    EXPECT_EQ(rows[0].result, "won");
    const auto stat = stats();
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->playCount, 1);
    EXPECT_EQ(stat->winCount, 1);
    EXPECT_EQ(stat->bestScore, 740);
    // 30 seconds is within the three-star limit, and finishing level 1 unlocks level 2.
    EXPECT_EQ(levelStars(), (std::map<int, int>{{1, 3}}));
    EXPECT_EQ(session->highestUnlockedLevel(), 2);
    EXPECT_EQ(sounds->effects.back(), "success");
    // A session started without daily parameters records no daily entry.
    EXPECT_FALSE(dailyChallenge("2026-12-16"));

    // A second finish of the same game is ignored.
    ASSERT_TRUE(await(session->finish(900, Status::lost)));
    EXPECT_EQ(session->status(), Status::won);
    EXPECT_EQ(matches().size(), 1u);
}

TEST_F(GameSessionControllerTest, NextLevelRightAfterAWinDoesNotChangeWhatTheWinRecords) {
    auto session = start();
    session->setLevel(3);
    session->setDifficulty(GameDifficulty::expert);
    timers->advanceSeconds(50);
    // finish is not awaited yet, so the commands below run while its storage steps are still
    // pending.
    const auto finished = session->finish(500, Status::won);
    // The result card's buttons work at once, while the storage steps wait.
    session->nextLevel();
    session->setDifficulty(GameDifficulty::easy);
    timers->advanceSeconds(7);
    ASSERT_TRUE(await(finished));

    // The record keeps level 3, expert and 50 seconds, the values at the moment of finish; 50 s
    // falls in the two-star band.
    EXPECT_EQ(levelStars(), (std::map<int, int>{{3, 2}}));
    const auto rows = matches();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 500);
    EXPECT_EQ(rows[0].difficulty, "expert");
    EXPECT_EQ(rows[0].durationMs, 50000);
    EXPECT_EQ(stats()->bestScore, 500);
    // Meanwhile the session itself has moved on to level 4 and is playing again.
    EXPECT_EQ(session->level(), 4);
    EXPECT_EQ(session->status(), Status::playing);
}

TEST_F(GameSessionControllerTest, StartUpLoadsBestScoreAndJumpsToTheHighestUnlockedLevel) {
    struct Case {
        std::vector<int> storedLevels;
        int level;
    };
    // The start level is one past the highest completed level, capped at 30: stored 1, 2 and 7
    // start at 8, and a stored 30 stays at 30.
    const std::vector<Case> cases = {{{}, 1}, {{1}, 2}, {{3}, 4}, {{1, 2, 7}, 8}, {{29}, 30}, {{30}, 30}};
    int game = 0;
    for (const auto& c : cases) {
        const std::string id = "unlock_" + std::to_string(++game);
        SCOPED_TRACE(id);
        for (int level : c.storedLevels) {
            storage->recordLevelCompletion({id, level, 2, 10}).wait();
        }
        // A lost match still carries a score, which the session loads as its best.
        storage->recordMatchResult({id, GameDifficulty::normal, 321, 1000, "lost"}).wait();
        auto session = start(QString::fromStdString(id));
        EXPECT_EQ(session->highestUnlockedLevel(), c.level);
        EXPECT_EQ(session->level(), c.level);
        EXPECT_EQ(session->bestScore(), 321);
        // Jumping to the unlocked level at start does not count as a restart.
        EXPECT_EQ(session->restartNonce(), 0);
        session->dispose();
    }
}

TEST_F(GameSessionControllerTest, DisposedBeforeTheStatisticsArriveKeepsItsStartValues) {
    storage->recordLevelCompletion({"sudoku", 5, 3, 10}).wait();
    storage->recordMatchResult({"sudoku", GameDifficulty::normal, 999, 1000, "won"}).wait();
    // The controller is built directly rather than through start, so it can be disposed before any
    // loading result is delivered.
    GameSessionController::Options options;
    options.gameId = "sudoku";
    options.storage = storage.get();
    options.audio = audio.get();
    options.timers = timers;
    GameSessionController session(std::move(options));
    countNotifications(session);
    session.dispose();
    database->run<int>([](SqlConnection&) { return 0; }).wait();  // the loading requests have run
    // Processing events lets any results posted back to the controller arrive before the checks.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The stored best score and level-5 completion are ignored after dispose: the values stay at
    // their defaults and nothing is notified.
    EXPECT_EQ(session.bestScore(), 0);
    EXPECT_EQ(session.level(), 1);
    EXPECT_EQ(notifications, 0);
}

TEST_F(GameSessionControllerTest, LevelAndDifficultyCommands) {
    auto session = start();
    countNotifications(*session);

    // setLevel clamps to the range 1 to 30, so 0 becomes 1.
    session->setLevel(0);
    EXPECT_EQ(session->level(), 1);
    EXPECT_EQ(session->restartNonce(), 0);  // the current level while playing: nothing
    EXPECT_EQ(notifications, 0);
    // 31 clamps to 30, which is a new level, so the game restarts and restartNonce counts it.
    session->setLevel(31);
    EXPECT_EQ(session->level(), 30);
    EXPECT_EQ(session->restartNonce(), 1);
    // nextLevel at the top level stays at 30 but still restarts.
    session->nextLevel();
    EXPECT_EQ(session->level(), 30);
    EXPECT_EQ(session->restartNonce(), 2);

    session->pause();
    session->setLevel(30);  // the current level while paused restarts it
    EXPECT_EQ(session->status(), Status::playing);
    EXPECT_EQ(session->restartNonce(), 3);

    // Choosing the current difficulty is ignored, while a new one restarts the game.
    session->setDifficulty(GameDifficulty::normal);
    EXPECT_EQ(session->restartNonce(), 3);
    session->setDifficulty(GameDifficulty::hard);
    EXPECT_EQ(session->difficulty(), GameDifficulty::hard);
    EXPECT_EQ(session->restartNonce(), 4);

    ASSERT_TRUE(await(session->finish(10, Status::won)));
    EXPECT_EQ(session->lastEarnedStars(), 3);
    session->setDifficulty(GameDifficulty::hard);  // same difficulty after the end: nothing
    EXPECT_EQ(session->status(), Status::won);
    session->setLevel(30);  // the current level after the end restarts it
    EXPECT_EQ(session->status(), Status::playing);
    EXPECT_EQ(session->restartNonce(), 5);
    EXPECT_EQ(session->lastEarnedStars(), 3);  // a restart keeps the stars
}

TEST_F(GameSessionControllerTest, EffectiveSeedIsStableWithinARunAndFollowsLevelAndOffset) {
    qint64 offset = 0;
    // Both sessions read the same offset variable, so changing it later affects the next read of
    // either.
    auto first = start("sudoku", std::nullopt, [&offset](int) { return offset; });
    auto second = start("sudoku", std::nullopt, [&offset](int) { return offset; });
    const qint64 seed = first->effectiveSeed();
    EXPECT_GE(seed, 0);
    // Seeds stay within the non-negative 31-bit range.
    EXPECT_LT(seed, qint64{1} << 31);
    EXPECT_EQ(first->effectiveSeed(), seed);
    // Two sessions of the same game, level and offset get the same seed.
    EXPECT_EQ(second->effectiveSeed(), seed);
    first->restart();
    EXPECT_EQ(first->effectiveSeed(), seed);

    std::set<qint64> levels;
    for (int level = 1; level <= 30; ++level) {
        first->setLevel(level);
        levels.insert(first->effectiveSeed());
        EXPECT_LT(first->effectiveSeed(), qint64{1} << 31);
    }
    // Each of the 30 levels yields a different seed.
    EXPECT_EQ(levels.size(), 30u);

    second->setLevel(30);
    const qint64 before = second->effectiveSeed();
    offset = 17;  // a new remote offset applies at the next read
    EXPECT_NE(second->effectiveSeed(), before);
    // A session of another game gets a seed different from the first session's.
    EXPECT_NE(start("minesweeper", std::nullopt, [&offset](int) { return offset; })->effectiveSeed(),
              first->effectiveSeed());

    // A daily session uses its given seed as is, even one beyond the 31-bit range, at every level.
    auto daily = start("sudoku", SessionFixture::Daily{"2026-12-16", 123456789012});
    for (int level : {1, 9}) {
        daily->setLevel(level);
        EXPECT_EQ(daily->effectiveSeed(), 123456789012);
    }
}

TEST_F(GameSessionControllerTest, AutoSaveWritesOnlyTheLastStateAfterTheDelay) {
    auto session = start();
    // Each schedule restarts the 600 ms delay and replaces the state: the second call at 300 ms
    // moves the write to 900 ms, and only its state is written.
    session->scheduleAutoSave({{"move", 1}});
    timers->advance(300ms);
    session->scheduleAutoSave({{"move", 2}});
    timers->advance(599ms);
    EXPECT_EQ(savedGame(), std::nullopt);
    timers->advance(1ms);
    EXPECT_EQ(savedGame(), (nlohmann::json{{"move", 2}}));
}

TEST_F(GameSessionControllerTest, PendingAutoSaveNeverOutlivesItsGame) {
    struct Case {
        const char* name;
        std::function<void(GameSessionController&)> end;
    };
    const std::vector<Case> cases = {
        {"dispose", [](GameSessionController& s) { s.dispose(); }},
        {"restart", [](GameSessionController& s) { s.restart(); }},
        {"next level", [](GameSessionController& s) { s.nextLevel(); }},
        {"finish", [](GameSessionController& s) { await(s.finish(3, Status::lost)); }},
    };
    int game = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QStringLiteral("save_%1").arg(++game);
        auto session = start(id);
        // Each ending comes 500 ms into the delay, and a further second passes afterwards, well
        // beyond when the write would have been due.
        session->scheduleAutoSave({{"move", 1}});
        timers->advance(500ms);
        c.end(*session);
        timers->advance(1s);
        EXPECT_EQ(savedGame(id.toStdString()), std::nullopt);
    }
}

TEST_F(GameSessionControllerTest, NoAutoSaveAfterTheEndOfTheGameUntilARestart) {
    auto session = start();
    ASSERT_TRUE(await(session->finish(3, Status::won)));
    // A game that has ended ignores new auto-saves until restart begins a new one.
    session->scheduleAutoSave({{"move", 9}});
    timers->advance(1s);
    EXPECT_EQ(savedGame(), std::nullopt);
    session->restart();
    session->scheduleAutoSave({{"move", 1}});
    timers->advance(600ms);
    EXPECT_EQ(savedGame(), (nlohmann::json{{"move", 1}}));
}

TEST_F(GameSessionControllerTest, DailySessionNeverSavesAndRecordsItsWin) {
    auto session = start("sudoku", SessionFixture::Daily{"2026-12-16", 4242});
    EXPECT_TRUE(session->isDaily());
    // A daily game ignores scheduleAutoSave even long after the delay has passed.
    session->scheduleAutoSave({{"move", 1}});
    timers->advance(2s);
    EXPECT_EQ(savedGame(), std::nullopt);
    // A daily win records the game, seed and score under its date and leaves no saved game.
    ASSERT_TRUE(await(session->finish(77, Status::won)));
    const auto daily = dailyChallenge("2026-12-16");
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->gameId, "sudoku");
    EXPECT_EQ(daily->seed, 4242);
    EXPECT_EQ(daily->bestScore, 77);
    EXPECT_EQ(savedGame(), std::nullopt);

    // A lost daily records its match but no daily entry.
    auto lost = start("chess", SessionFixture::Daily{"2026-12-17", 1});
    ASSERT_TRUE(await(lost->finish(5, Status::lost)));
    EXPECT_FALSE(dailyChallenge("2026-12-17"));
    EXPECT_EQ(matches("chess").size(), 1u);
}

TEST_F(GameSessionControllerTest, DisposedDuringTheWinSoundStopsBeforeAnyStorageStep) {
    auto session = start();
    // Disposing right after finish, before the win sound is over, leaves the status and stars in
    // place but skips every storage write.
    const auto finished = session->finish(40, Status::won);
    session->dispose();
    ASSERT_TRUE(await(finished));
    EXPECT_TRUE(levelStars().empty());
    EXPECT_TRUE(matches().empty());
    EXPECT_EQ(session->status(), Status::won);
    EXPECT_EQ(session->lastEarnedStars(), 3);
}

TEST_F(GameSessionControllerTest, StorageGoneWhileAStepWaitsFailsFinishInsteadOfTouchingIt) {
    auto session = start();
    const auto finished = session->finish(60, Status::lost);
    // The storage is torn down while the steps still wait on the event loop.
    storage.reset();
    // The failure surfaces as a closed StorageError, and the status set by finish stays.
    ASSERT_TRUE(testing::waitUntil([&] { return finished.isReady(); }));
    const auto result = finished.waitForResult();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), StorageError::Kind::closed);
    EXPECT_EQ(session->status(), Status::lost);
}

TEST_F(GameSessionControllerTest, FailingStorageStepFailsFinishAndKeepsWhatWasDone) {
    auto session = start();
    // With the database closed the first storage step fails, yet the status and stars set before
    // it remain.
    database->close();
    const auto finished = session->finish(60, Status::won);
    ASSERT_TRUE(testing::waitUntil([&] { return finished.isReady(); }));
    const auto result = finished.waitForResult();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), StorageError::Kind::closed);
    EXPECT_EQ(session->status(), Status::won);
    EXPECT_EQ(session->lastEarnedStars(), 3);
}

}  // namespace
}  // namespace tolvaren
