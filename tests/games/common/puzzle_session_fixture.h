#pragma once

// The session a puzzle view test plays in: a real database in a temporary
// folder, a sound service without players whose effects are logged through
// their haptic pulse, and session timers the test advances by hand.
// Header-only, so that every game's test folder can include it.

#include "core/audio/game_audio.h"
#include "core/audio/haptics.h"
#include "core/session/game_session_controller.h"
#include "core/session/manual_timer_source_fixture.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/storage/sql_connection.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren::testing {

// Effects played, told apart by their haptic pulse.
class PuzzleSoundLog final : public Haptics {
public:
    void selectionClick() override { effects.push_back("tap"); }
    void lightImpact() override { effects.push_back("merge"); }
    void mediumImpact() override { effects.push_back("success"); }
    void heavyImpact() override { effects.push_back("error"); }
    std::vector<std::string> effects;
};

class PuzzleSessionFixture : public ::testing::Test {
protected:
    struct Daily {
        QString date;
        qint64 seed;
    };

    struct MatchRow {
        std::string difficulty;
        std::int64_t score;
        std::string result;
    };

    PuzzleSessionFixture() {
        database = std::make_unique<AppDatabase>(directory.path());
        storage = std::make_unique<GameStorage>(*database);
        audio = std::make_unique<GameAudio>(GameAudio::PlayerFactory{}, sounds, [this] { return soundClock; });
    }

    ~PuzzleSessionFixture() override {
        QCoreApplication::processEvents();
        audio.reset();
        database->close();
    }

    // A session whose start-up loading has completed.
    std::unique_ptr<GameSessionController> startSession(const QString& gameId,
                                                        std::optional<Daily> daily = std::nullopt) {
        GameSessionController::Options options;
        options.gameId = gameId;
        options.storage = storage.get();
        options.audio = audio.get();
        if (daily) {
            options.dailyDate = daily->date;
            options.dailySeed = daily->seed;
        }
        options.timers = timers;
        auto session = std::make_unique<GameSessionController>(std::move(options));
        bool loaded = false;
        QObject::connect(session.get(), &GameSessionController::changed, session.get(), [&loaded] { loaded = true; });
        EXPECT_TRUE(waitUntil([&] { return loaded; }));
        QObject::disconnect(session.get(), &GameSessionController::changed, session.get(), nullptr);
        return session;
    }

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

    std::vector<MatchRow> matches(const std::string& gameId) {
        return database
            ->run<std::vector<MatchRow>>([gameId](SqlConnection& connection) {
                std::vector<MatchRow> rows;
                for (const auto& row : connection.query(
                         "SELECT difficulty, score, result FROM game_records WHERE game_id = ? ORDER BY id",
                         {gameId})) {
                    rows.push_back({row.text("difficulty"), row.integer("score"), row.text("result")});
                }
                return rows;
            })
            .wait();
    }

    // Moves the sound service's clock on, so that the next effect is not
    // skipped as too close to the last one.
    void laterForSounds() { soundClock += std::chrono::seconds(1); }

    QTemporaryDir directory;
    std::unique_ptr<AppDatabase> database;
    std::unique_ptr<GameStorage> storage;
    std::shared_ptr<PuzzleSoundLog> sounds = std::make_shared<PuzzleSoundLog>();
    std::chrono::system_clock::time_point soundClock{std::chrono::hours(1)};
    std::unique_ptr<GameAudio> audio;
    std::shared_ptr<ManualTimerSource> timers = std::make_shared<ManualTimerSource>();
};

}  // namespace tolvaren::testing
