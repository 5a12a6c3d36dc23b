#pragma once

// The session a puzzle view test plays in: the session services of the
// session tests (a real database in a temporary folder, a sound service
// without players whose effects are logged, timers advanced by hand), with a
// sound clock the test moves on and helpers for saved games. Header-only, so
// that every game's test folder can include it.

#include "core/session/session_services_fixture.h"

#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tolvaren::testing {

class PuzzleSessionFixture : public SessionServicesFixture {
protected:
    PuzzleSessionFixture() : SessionServicesFixture(GameAudio::PlayerFactory{}, [this] { return soundClock; }) {}

    // Lets the pending auto-save fire and waits until the database has it.
    void runAutoSave(const std::string& gameId) {
        timers->advance(GameSessionController::kAutoSaveDelay);
        storage->loadGameState(gameId).wait();
    }

    // Lets every request queued so far reach the database and every answer
    // come back to the event loop.
    void settleStorage(const std::string& gameId) {
        bool answered = false;
        storage->loadGameState(gameId).then(nullptr, [&answered](const auto&) { answered = true; });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        QCoreApplication::processEvents();
    }

    // Puts raw text in place of a game's saved payload (a broken save).
    void storeRawSave(const std::string& gameId, const std::string& payloadText) {
        storage->saveGameState(gameId, GameDifficulty::normal, nlohmann::json::object()).wait();
        database
            ->run<void>([gameId, payloadText](SqlConnection& connection) {
                connection.execute("UPDATE game_saves SET payload_json = ? WHERE game_id = ?",
                                   {payloadText, gameId});
            })
            .wait();
    }

    std::optional<std::string> rawSave(const std::string& gameId) {
        return database
            ->run<std::optional<std::string>>([gameId](SqlConnection& connection) -> std::optional<std::string> {
                const auto row =
                    connection.queryOne("SELECT payload_json FROM game_saves WHERE game_id = ?", {gameId});
                if (!row) {
                    return std::nullopt;
                }
                return row->text("payload_json");
            })
            .wait();
    }

    // Moves the sound service's clock on, so that the next effect is not
    // skipped as too close to the last one.
    void laterForSounds() { soundClock += std::chrono::seconds(1); }

    std::chrono::system_clock::time_point soundClock{std::chrono::hours(1)};
};

}  // namespace tolvaren::testing
