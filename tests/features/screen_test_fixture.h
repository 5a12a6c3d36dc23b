#pragma once

// Small fakes for the tab screens: a scripted cloud sync service, streams of
// statistics and achievements fed by hand, and a registry of a few games.

#include "core/cloud/cloud_sync_service.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/providers/stream_controller.h"
#include "core/registry/fake_game_module_fixture.h"
#include "core/registry/game_registry.h"
#include "core/storage/memory_key_value_store.h"
#include "l10n/current_localizations.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace tolvaren::testing {

// Keeps the sync code in memory; syncs wait until the test completes them.
class FakeCloudSyncService : public CloudSyncService {
public:
    CloudSyncResult<QString> getOrCreateSyncCode() override {
        ++codeReads;
        if (storedCode.size() < 6) {
            storedCode = QStringLiteral("K7M2Q9X4ZP3W");
        }
        return CloudSyncResult<QString>::success(storedCode);
    }

    CloudSyncResult<void> setSyncCode(const QString& code) override {
        ++codeWrites;
        const QString cleaned = code.trimmed().toUpper();
        if (cleaned.size() < 6) {
            return CloudSyncResult<void>::failure(CloudSyncError::invalidSyncCode());
        }
        storedCode = cleaned;
        return CloudSyncResult<void>::success();
    }

    void syncNow(QObject* context, SyncCallback done) override {
        pending.push_back({QPointer<QObject>(context), std::move(done)});
    }

    // Answers the oldest sync, as the real service would: not when its
    // context is gone (unless `evenWhenGone`, to test the panel's own guard).
    void complete(const CloudSyncResult<QDateTime>& result, bool evenWhenGone = false) {
        auto [context, done] = std::move(pending.front());
        pending.erase(pending.begin());
        if (context || evenWhenGone) {
            done(result);
        }
    }

    QString storedCode;
    int codeReads = 0;
    int codeWrites = 0;
    std::vector<std::pair<QPointer<QObject>, SyncCallback>> pending;
};

inline GameModulePtr screenModule(const QString& id, const QString& titleKey) {
    GameMetadata metadata;
    metadata.id = id;
    metadata.titleKey = titleKey;
    metadata.descriptionKey = titleKey;
    return std::make_shared<FakeGameModule>(std::move(metadata));
}

// A statistics row.
inline GameStat statRow(const char* id, std::int64_t plays, std::int64_t wins, std::int64_t best) {
    GameStat s;
    s.gameId = id;
    s.playCount = plays;
    s.winCount = wins;
    s.bestScore = best;
    return s;
}

// sudoku, game_2048 and chess under their interface title keys.
inline std::shared_ptr<GameRegistry> smallRegistry() {
    return std::make_shared<GameRegistry>(std::vector<GameModulePtr>{
        screenModule(QStringLiteral("sudoku"), QStringLiteral("gameSudokuTitle")),
        screenModule(QStringLiteral("game_2048"), QStringLiteral("game2048Title")),
        screenModule(QStringLiteral("chess"), QStringLiteral("gameChessTitle")),
    });
}

// A container for one screen: memory preferences, the fake sync service,
// hand-fed statistics and achievements, and the small registry.
struct ScreenContainer {
    ScreenContainer()
        : preferences(std::make_shared<MemoryKeyValueStore>()),
          sync(std::make_shared<FakeCloudSyncService>()),
          stats(std::make_shared<StreamController<std::vector<GameStat>>>()),
          achievements(std::make_shared<StreamController<std::vector<Achievement>>>()),
          container({sharedPreferencesProvider.overrideWithValue(preferences),
                     cloudSyncServiceProvider.overrideWithValue(sync),
                     allStatsProvider.overrideWith([s = stats](Ref&) { return s->stream(); }),
                     achievementsProvider.overrideWith([a = achievements](Ref&) { return a->stream(); }),
                     gameRegistryProvider.overrideWithValue(smallRegistry())}) {}

    std::shared_ptr<MemoryKeyValueStore> preferences;
    std::shared_ptr<FakeCloudSyncService> sync;
    std::shared_ptr<StreamController<std::vector<GameStat>>> stats;
    std::shared_ptr<StreamController<std::vector<Achievement>>> achievements;
    ProviderContainer container;
};

// Puts the interface back into English after a test that changes the language.
struct EnglishAfterwards {
    EnglishAfterwards() { CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()}); }
    ~EnglishAfterwards() { CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()}); }
};

}  // namespace tolvaren::testing
