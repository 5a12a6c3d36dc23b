#pragma once

#include "core/cloud/cloud_sync_service.h"
#include "core/cloud/sync_code_store.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

class QNetworkAccessManager;
class QNetworkReply;

namespace tolvaren {

class GameStorage;
class KeyValueStore;

// Cloud sync over HTTP against the application's web address:
//   GET  <base>/api/v1/cloud-sync/<code percent-encoded as a URI component>
//        200: {"snapshot": {...}} is merged; 404: nothing stored yet
//   PUT  <base>/api/v1/cloud-sync  {"user_token": <code>, "snapshot": <local snapshot>}
//
// The downloaded document comes from a peer we do not control: its response
// is capped at 4 MiB (declared length and bytes as they arrive), it is parsed
// whole (at most 64 levels deep) before anything is merged, and it reaches the
// database only through GameStorage::mergeSyncSnapshot. Every request has its
// own deadline, after which it is aborted; redirects are followed only within
// the same origin and TLS errors are never ignored.
//
// The sync code is a secret: no URL, body or client error text (which holds
// the URL) goes into a log or an error message.
class HttpCloudSyncService : public QObject, public CloudSyncService {
    Q_OBJECT

public:
    // Starts the deadline of one request: calls `expire` once when the time is
    // up, and never after `request` is destroyed.
    using DeadlineStarter = std::function<void(QObject* request, std::function<void()> expire)>;

    static constexpr std::chrono::milliseconds requestDeadline{10'000};
    static constexpr qint64 maxResponseBytes = 4 * 1024 * 1024;
    static constexpr int maxJsonDepth = 64;

    // `baseUrl` is the web address with one trailing "/" cut off; `deadline`
    // replaces the 10 s timer of each request (tests).
    HttpCloudSyncService(std::shared_ptr<GameStorage> storage, std::shared_ptr<KeyValueStore> preferences,
                         const QString& baseUrl, DeadlineStarter deadline = {}, QObject* parent = nullptr);
    // Against the web address the application handed over (AppEnvironment).
    HttpCloudSyncService(std::shared_ptr<GameStorage> storage, std::shared_ptr<KeyValueStore> preferences);
    ~HttpCloudSyncService() override;

    const QString& baseUrl() const { return baseUrl_; }

    CloudSyncResult<QString> getOrCreateSyncCode() override;
    CloudSyncResult<void> setSyncCode(const QString& code) override;
    void syncNow(QObject* context, SyncCallback done) override;

    // The download URL of `code` (the code percent-encoded as a URI component).
    QUrl downloadUrl(const QString& code) const;
    QUrl uploadUrl() const;

    // The body of a 200 download parsed as one JSON document, or none when it
    // is not valid JSON or nests deeper than maxJsonDepth.
    static std::optional<nlohmann::json> parseDownload(const QByteArray& body);

private:
    struct Run;
    struct HttpOutcome;
    using OutcomeHandler = std::function<void(const HttpOutcome&)>;

    void exchange(QNetworkReply* reply, OutcomeHandler handler);
    void onDownloaded(const std::shared_ptr<Run>& run, const HttpOutcome& outcome);
    void exportAndUpload(const std::shared_ptr<Run>& run);
    void upload(const std::shared_ptr<Run>& run, const nlohmann::ordered_json& snapshot);
    void onUploaded(const std::shared_ptr<Run>& run, const HttpOutcome& outcome);
    // Runs `step`; anything it throws ends the run as an internal failure.
    void guarded(const std::shared_ptr<Run>& run, const std::function<void()>& step);

    std::shared_ptr<GameStorage> storage_;
    QString baseUrl_;
    QNetworkAccessManager* client_;
    SyncCodeStore codes_;
    DeadlineStarter deadline_;
    bool shuttingDown_ = false;
};

}  // namespace tolvaren
