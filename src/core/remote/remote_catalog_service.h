#pragma once

#include "core/providers/app_environment.h"
#include "core/remote/remote_catalog_cache.h"
#include "core/remote/remote_catalog_snapshot.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace tolvaren {

// Asks the catalog server for a catalog newer than the one held, and keeps
// the last accepted catalog in the preferences cache. Every failure of the
// network, the server, the body or the cache gives no snapshot; nothing is
// shown or logged. UI thread only.
class RemoteCatalogService : public QObject {
    Q_OBJECT

public:
    using FetchCallback = std::function<void(std::optional<RemoteCatalogSnapshot>)>;

    static constexpr int kDefaultDeadlineMs = 6000;
    static constexpr qint64 kDefaultCapBytes = 4 * 1024 * 1024;
    static QString cacheKey() { return QStringLiteral("tolvaren.remote_catalog.v1"); }

    // `baseUrl` is scheme and host; one trailing "/" is dropped. The whole
    // answer must arrive within `deadlineMs` and hold at most `capBytes`.
    explicit RemoteCatalogService(std::shared_ptr<RemoteCatalogCache> prefs,
                                  QString baseUrl = appEnvironment().webAddress,
                                  int deadlineMs = kDefaultDeadlineMs, qint64 capBytes = kDefaultCapBytes,
                                  QObject* parent = nullptr);
    ~RemoteCatalogService() override;

    const QString& baseUrl() const { return baseUrl_; }
    // The catalog request for the held version.
    QUrl requestUrl(qint64 heldVersion) const;

    // Sends one GET and calls `callback` once, later on the event loop, with
    // the accepted snapshot (already cached) or none.
    void fetchIfNewer(qint64 heldVersion, FetchCallback callback);

    // Stores the snapshot's encoding and syncs the store; false on failure.
    bool saveCached(const RemoteCatalogSnapshot& snapshot);
    // The cached snapshot, or the empty one when none is stored or it does
    // not decode.
    RemoteCatalogSnapshot loadCached() const;

    // Whether a catalog of version `offered` replaces the held one.
    static bool accepts(qint64 heldVersion, qint64 offered);

private:
    std::optional<RemoteCatalogSnapshot> acceptBody(qint64 heldVersion, const QByteArray& body);

    std::shared_ptr<RemoteCatalogCache> prefs_;
    QString baseUrl_;
    int deadlineMs_;
    qint64 capBytes_;
    QNetworkAccessManager* client_;
};

}  // namespace tolvaren
