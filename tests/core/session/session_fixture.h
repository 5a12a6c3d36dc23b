#pragma once

#include "core/audio/game_audio.h"
#include "core/audio/haptics.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "manual_timer_source_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace tolvaren::testing {

// Which effects were played, told apart by their haptic pulse.
class SoundLog final : public Haptics {
public:
    void selectionClick() override { effects.push_back("tap"); }
    void lightImpact() override { effects.push_back("merge"); }
    void mediumImpact() override { effects.push_back("success"); }
    void heavyImpact() override { effects.push_back("error"); }
    std::vector<std::string> effects;
};

// A real database in a temporary folder, a sound service with silent players
// and timers the test advances by hand.
class SessionFixture : public ::testing::Test {
protected:
    SessionFixture();
    ~SessionFixture() override;

    struct Daily {
        QString date;
        qint64 seed;
    };

    // A controller whose start-up loading has completed.
    std::unique_ptr<GameSessionController> start(const QString& gameId = "sudoku",
                                                 std::optional<Daily> daily = std::nullopt,
                                                 GameSessionController::LevelSeedOffset offset = {});
    // Counts the controller's notifications.
    void countNotifications(GameSessionController& session);
    // Waits for a finish() to complete; returns whether it succeeded.
    static bool await(const StorageFuture<void>& future);

    // The statistics row of a game, read straight from the database.
    std::optional<GameStat> stats(const std::string& gameId = "sudoku");
    std::map<int, int> levelStars(const std::string& gameId = "sudoku");
    std::optional<nlohmann::json> savedGame(const std::string& gameId = "sudoku");
    struct MatchRow {
        std::string difficulty;
        std::int64_t score;
        std::int64_t durationMs;
        std::string result;
    };
    std::vector<MatchRow> matches(const std::string& gameId = "sudoku");
    struct DailyRow {
        std::string gameId;
        std::int64_t seed;
        std::int64_t bestScore;
    };
    std::optional<DailyRow> dailyChallenge(const std::string& dateKey);

    QTemporaryDir directory;
    std::unique_ptr<AppDatabase> database;
    std::unique_ptr<GameStorage> storage;
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
    std::unique_ptr<GameAudio> audio;
    std::shared_ptr<ManualTimerSource> timers = std::make_shared<ManualTimerSource>();
    int notifications = 0;
};

}  // namespace tolvaren::testing
