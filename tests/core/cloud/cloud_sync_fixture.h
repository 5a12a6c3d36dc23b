#pragma once

#include "core/cloud/http_cloud_sync_service.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/storage/memory_key_value_store.h"
#include "support/local_http_server.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tolvaren::testing {

// Request deadlines that expire only when the test says so.
class ManualDeadlines {
public:
    HttpCloudSyncService::DeadlineStarter starter();
    int started() const { return started_; }
    // Expires every deadline started so far whose request still exists.
    void expireAll();

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> pending_;
    int started_ = 0;
};

// Every Qt message of the test program, from its first test on.
QStringList capturedMessages();

// A cloud sync service against a LocalHttpServer, over a real database in a
// temporary folder and preferences in memory, with manual deadlines. After
// each test no Qt message may hold a sync code that the test used.
class CloudSyncFixture : public ::testing::Test {
public:
    using Outcome = std::optional<CloudSyncResult<QDateTime>>;

    CloudSyncFixture();
    ~CloudSyncFixture() override;

    void TearDown() override;

    // Starts syncNow; the outcome lands in the returned holder.
    std::shared_ptr<Outcome> startSync();
    // Waits for the outcome of a started sync.
    CloudSyncResult<QDateTime> await(const std::shared_ptr<Outcome>& outcome);
    // Expires the deadlines of a started sync that has not ended yet, then
    // waits for its outcome.
    CloudSyncResult<QDateTime> expireAndAwait(const std::shared_ptr<Outcome>& outcome);
    // startSync and await.
    CloudSyncResult<QDateTime> sync();

    std::optional<QString> storedCode() const;
    // Stores `code` through the service and remembers it for the message check.
    void useCode(const QString& code);
    // The local data as the storage exports it.
    nlohmann::json localSnapshot();
    // The body of request `index`, parsed.
    nlohmann::json requestJson(int index) const;

    QTemporaryDir folder_;
    std::unique_ptr<AppDatabase> database_;
    std::shared_ptr<GameStorage> storage_;
    std::shared_ptr<MemoryKeyValueStore> preferences_;
    LocalHttpServer server_;
    ManualDeadlines deadlines_;
    QObject context_;
    std::unique_ptr<HttpCloudSyncService> service_;

private:
    QStringList codesUsed_;
};

}  // namespace tolvaren::testing
