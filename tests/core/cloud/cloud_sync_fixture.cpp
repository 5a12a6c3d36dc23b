/*
 * Supports the cloud sync tests with three pieces. A global test environment chains a handler that
 * records every Qt message. ManualDeadlines holds each request's expiry until a test fires it.
 * CloudSyncFixture builds the service over a temporary database, in-memory preferences and a local
 * HTTP server. The fixture notes every sync code a test enters or finds stored, and TearDown fails
 * the test if any recorded message contains one.
 */
#include "cloud_sync_fixture.h"

#include "support/test_support.h"

#include <QMutex>
#include <QMutexLocker>

namespace tolvaren::testing {

namespace {

// Guards the list, because Qt runs the handler in whichever thread logs.
QMutex messagesMutex;
QStringList messages;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    {
        QMutexLocker lock(&messagesMutex);
        messages.append(message);
    }
    // Passes each message on, so test output still shows it.
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

// Installed before the first test and kept to the end of the program.
class MessageCapture : public ::testing::Environment {
public:
    // Keeps the handler that was active so TearDown can put it back.
    void SetUp() override { previousHandler = qInstallMessageHandler(&captureMessage); }
    void TearDown() override { qInstallMessageHandler(previousHandler); }
};

// gtest takes ownership of the environment and runs its SetUp before the first test.
[[maybe_unused]] ::testing::Environment* const messageCapture =
    ::testing::AddGlobalTestEnvironment(new MessageCapture);

}  // namespace

HttpCloudSyncService::DeadlineStarter ManualDeadlines::starter() {
    // The lambda captures this, so ManualDeadlines must outlive any service holding the starter.
    // The fixture declares deadlines_ before service_, so deadlines_ is destroyed later.
    return [this](QObject* request, std::function<void()> expire) {
        ++started_;
        pending_.emplace_back(QPointer<QObject>(request), std::move(expire));
    };
}

void ManualDeadlines::expireAll() {
    // Moving the list out first lets an expiry start a new deadline without disturbing the loop;
    // that new deadline waits for the next call. The clear puts the moved-from vector into a known
    // empty state.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [request, expire] : pending) {
        // A QPointer becomes null once its request object is destroyed, so such deadlines are
        // dropped without firing.
        if (request) {
            expire();
        }
    }
}

QStringList capturedMessages() {
    QMutexLocker lock(&messagesMutex);
    return messages;
}

CloudSyncFixture::CloudSyncFixture()
    : database_(std::make_unique<AppDatabase>(folder_.path())),
      storage_(std::make_shared<GameStorage>(*database_)),
      preferences_(std::make_shared<MemoryKeyValueStore>()),
      service_(std::make_unique<HttpCloudSyncService>(storage_, preferences_, server_.baseUrl(),
                                                      deadlines_.starter())) {}

CloudSyncFixture::~CloudSyncFixture() = default;

void CloudSyncFixture::TearDown() {
    // A code generated during the test can only be found in the preferences.
    if (const auto code = storedCode()) {
        codesUsed_.append(*code);
    }
    const QStringList seen = capturedMessages();
    // The message list spans the whole program, so messages from earlier tests are also searched
    // for this test's codes.
    for (const QString& code : codesUsed_) {
        for (const QString& message : seen) {
            EXPECT_FALSE(message.contains(code)) << "a Qt message holds the sync code";
        }
    }
}

std::shared_ptr<CloudSyncFixture::Outcome> CloudSyncFixture::startSync() {
    auto outcome = std::make_shared<Outcome>();
    // The shared holder keeps the result alive for the caller after the callback runs. The
    // callback is tied to context_.
    service_->syncNow(&context_, [outcome](const CloudSyncResult<QDateTime>& result) { *outcome = result; });
    return outcome;
}

CloudSyncResult<QDateTime> CloudSyncFixture::await(const std::shared_ptr<Outcome>& outcome) {
    // If 30 seconds pass without a result, the EXPECT records the failure and an internal error is
    // returned, so callers still get a failed result.
    EXPECT_TRUE(waitUntil([&] { return outcome->has_value(); }, std::chrono::seconds(30)));
    if (!outcome->has_value()) {
        return CloudSyncResult<QDateTime>::failure(CloudSyncError::internal());
    }
    // Noted after the sync, because a first sync creates and stores a new code.
    if (const auto code = storedCode()) {
        codesUsed_.append(*code);
    }
    return **outcome;
}

CloudSyncResult<QDateTime> CloudSyncFixture::expireAndAwait(const std::shared_ptr<Outcome>& outcome) {
    EXPECT_FALSE(outcome->has_value());
    deadlines_.expireAll();
    return await(outcome);
}

CloudSyncResult<QDateTime> CloudSyncFixture::sync() {
    return await(startSync());
}

std::optional<QString> CloudSyncFixture::storedCode() const {
    return preferences_->getString(QString::fromLatin1(SyncCodeStore::preferenceKey));
}

void CloudSyncFixture::useCode(const QString& code) {
    // Notes both the entered text and the form actually stored, because storing can change the
    // text.
    codesUsed_.append(code);
    ASSERT_TRUE(service_->setSyncCode(code).ok());
    codesUsed_.append(*storedCode());
}

nlohmann::json CloudSyncFixture::localSnapshot() {
    // Round-trips the export through its text dump into an nlohmann::json value.
    return nlohmann::json::parse(storage_->exportSyncSnapshot().wait().dump());
}

nlohmann::json CloudSyncFixture::requestJson(int index) const {
    return nlohmann::json::parse(server_.requests().at(index).body.toStdString());
}

}  // namespace tolvaren::testing
