#pragma once

#include "session_services_fixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tolvaren::testing {

// A real database in a temporary folder, a sound service with silent players
// and timers the test advances by hand.
class SessionFixture : public SessionServicesFixture {
protected:
    SessionFixture();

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
    std::vector<MatchRow> matches(const std::string& gameId = "sudoku") {
        return SessionServicesFixture::matches(gameId);
    }
    struct DailyRow {
        std::string gameId;
        std::int64_t seed;
        std::int64_t bestScore;
    };
    std::optional<DailyRow> dailyChallenge(const std::string& dateKey);

    int notifications = 0;
};

}  // namespace tolvaren::testing
