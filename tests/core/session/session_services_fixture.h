#pragma once

// The services a game session runs on in tests: a real database in a
// temporary folder, a sound service whose effects are logged through their
// haptic pulse, and session timers the test advances by hand.
// Header-only, so that test folders of other areas (the games' views) can
// include it as "core/session/session_services_fixture.h".

#include "core/audio/game_audio.h"
#include "core/audio/haptics.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/storage/sql_connection.h"
#include "manual_timer_source_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <optional>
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

class SessionServicesFixture : public ::testing::Test {
protected:
    struct Daily {
        QString date;
        qint64 seed;
    };

    struct MatchRow {
        std::string difficulty;
        std::int64_t score;
        std::int64_t durationMs;
        std::string result;
    };

    // The sound service's players (none: every sound completes at once) and wall clock.
    SessionServicesFixture(GameAudio::PlayerFactory players, GameAudio::Clock clock) {
        database = std::make_unique<AppDatabase>(directory.path());
        storage = std::make_unique<GameStorage>(*database);
        audio = std::make_unique<GameAudio>(std::move(players), sounds, std::move(clock));
    }

    ~SessionServicesFixture() override {
        // Let queued completions run before the services go away.
        QCoreApplication::processEvents();
        audio.reset();
        database->close();
    }

    // A controller whose start-up loading has completed.
    std::unique_ptr<GameSessionController> startSession(const QString& gameId, const std::optional<Daily>& daily = std::nullopt,
                                                        GameSessionController::LevelSeedOffset offset = {}) {
        GameSessionController::Options options;
        options.gameId = gameId;
        options.storage = storage.get();
        options.audio = audio.get();
        if (daily) {
            options.dailyDate = daily->date;
            options.dailySeed = daily->seed;
        }
        options.levelSeedOffset = std::move(offset);
        options.timers = timers;
        auto session = std::make_unique<GameSessionController>(std::move(options));
        // The start-up loading ends with a notification.
        bool loaded = false;
        QObject::connect(session.get(), &GameSessionController::changed, session.get(), [&loaded] { loaded = true; });
        EXPECT_TRUE(waitUntil([&] { return loaded; }));
        QObject::disconnect(session.get(), &GameSessionController::changed, session.get(), nullptr);
        return session;
    }

    // The recorded matches of a game, oldest first, read straight from the database.
    std::vector<MatchRow> matches(const std::string& gameId) {
        return database
            ->run<std::vector<MatchRow>>([gameId](SqlConnection& connection) {
                std::vector<MatchRow> rows;
                for (const auto& row : connection.query(
                         "SELECT difficulty, score, duration_ms, result FROM game_records WHERE game_id = ? "
                         "ORDER BY id",
                         {gameId})) {
                    rows.push_back({row.text("difficulty"), row.integer("score"), row.integer("duration_ms"),
                                    row.text("result")});
                }
                return rows;
            })
            .wait();
    }

    QTemporaryDir directory;
    std::unique_ptr<AppDatabase> database;
    std::unique_ptr<GameStorage> storage;
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
    std::unique_ptr<GameAudio> audio;
    std::shared_ptr<ManualTimerSource> timers = std::make_shared<ManualTimerSource>();
};

}  // namespace tolvaren::testing
