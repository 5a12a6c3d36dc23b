/*
 * Fetches the remote catalog over HTTP and keeps the accepted one in the cache. fetchIfNewer sends
 * one GET guarded by a whole-answer deadline and a byte cap. The reply's signals gather the body
 * into a shared PendingFetch, and the finished handler hands a complete 200 body to acceptBody.
 * acceptBody decodes it, checks the version with accepts and stores it through saveCached before
 * the callback sees it.
 */
#include "core/remote/remote_catalog_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <exception>
#include <string_view>
#include <utility>

namespace tolvaren {
namespace {

// At most five hops, and the request lets only same-origin ones through.
constexpr int kMaxRedirects = 5;

// What one request has gathered so far.
struct PendingFetch {
    QByteArray body;
    // Set by fail before it aborts; finished then delivers none without reading further.
    bool failed = false;
    // Set once finished has run; a deadline or size check that fires afterwards does nothing.
    bool done = false;
};

void deliver(const RemoteCatalogService::FetchCallback& callback, std::optional<RemoteCatalogSnapshot> result) {
    if (!callback) return;
    try {
        callback(std::move(result));
    } catch (...) {
        // The caller's failure is not the catalog's to report.
    }
}

}  // namespace

RemoteCatalogService::RemoteCatalogService(std::shared_ptr<RemoteCatalogCache> prefs, QString baseUrl, int deadlineMs,
                                           qint64 capBytes, QObject* parent)
    : QObject(parent),
      prefs_(std::move(prefs)),
      baseUrl_(std::move(baseUrl)),
      deadlineMs_(deadlineMs),
      capBytes_(capBytes),
      client_(new QNetworkAccessManager(this)) {
    if (baseUrl_.endsWith(QLatin1Char('/'))) baseUrl_.chop(1);
}

RemoteCatalogService::~RemoteCatalogService() {
    // Requests still running end without calling back into a service that is
    // going away.
    for (QNetworkReply* reply : client_->findChildren<QNetworkReply*>()) {
        // Disconnecting before abort keeps the finished signal that abort raises from reaching the
        // handler that captures this.
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
    }
}

QUrl RemoteCatalogService::requestUrl(qint64 heldVersion) const {
    return QUrl(baseUrl_ + QStringLiteral("/api/v1/catalog/remote?since_version=") + QString::number(heldVersion),
                QUrl::StrictMode);
}

bool RemoteCatalogService::accepts(qint64 heldVersion, qint64 offered) {
    // Held 5: an offer of 6 is taken, 5 is not. Held 0: any offer of 0 or more is taken, so a
    // first catalog at version 0 still lands, while -1 is turned away.
    return offered > heldVersion || (heldVersion == 0 && offered >= 0);
}

void RemoteCatalogService::fetchIfNewer(qint64 heldVersion, FetchCallback callback) {
    const QUrl url = requestUrl(heldVersion);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // A bad URL still answers later on the event loop, never inside this call.
        QTimer::singleShot(0, this, [callback = std::move(callback)] { deliver(callback, std::nullopt); });
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply* reply = client_->get(request);
    auto pending = std::make_shared<PendingFetch>();
    const qint64 cap = capBytes_;

    // Acts at most once per request; the abort makes the reply emit finished, which then sees
    // failed set.
    auto fail = [reply, pending] {
        if (pending->failed || pending->done) return;
        pending->failed = true;
        reply->abort();
    };

    // The deadline covers the whole answer, body included; a transfer time-out
    // would only measure silence.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // The timer is a child of the reply, so it goes when the reply is deleted.
    connect(deadline, &QTimer::timeout, reply, fail);

    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cap, fail] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) fail();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, pending, cap, fail] {
        if (pending->failed) return;
        // Reads at most one byte past the cap: with cap 100 and 90 held, it reads up to 11 bytes,
        // and a total of 101 proves the answer too large.
        pending->body += reply->read(cap + 1 - pending->body.size());
        if (pending->body.size() > cap) fail();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, pending, heldVersion, cap, callback = std::move(callback)] {
                reply->deleteLater();
                if (pending->done) return;
                std::optional<RemoteCatalogSnapshot> result;
                try {
                    if (!pending->failed) {
                        pending->body += reply->read(cap + 1 - pending->body.size());
                        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                        // Only status 200 counts; a 304 or 204 gives none even without a network
                        // error.
                        if (reply->error() == QNetworkReply::NoError && status == 200 &&
                            pending->body.size() <= cap) {
                            result = acceptBody(heldVersion, pending->body);
                        }
                    }
                } catch (...) {
                    result.reset();
                }
                pending->done = true;
                deliver(callback, std::move(result));
            });
    deadline->start(deadlineMs_);
}

std::optional<RemoteCatalogSnapshot> RemoteCatalogService::acceptBody(qint64 heldVersion, const QByteArray& body) {
    std::optional<RemoteCatalogSnapshot> snapshot =
        RemoteCatalogSnapshot::tryDecodeUtf8(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!snapshot || !accepts(heldVersion, snapshot->version)) return std::nullopt;
    // A snapshot that cannot be stored is not returned, so callers see only catalogs the cache
    // also holds.
    if (!saveCached(*snapshot)) return std::nullopt;
    return snapshot;
}

bool RemoteCatalogService::saveCached(const RemoteCatalogSnapshot& snapshot) {
    try {
        return prefs_->save(cacheKey(), snapshot.encode()) && prefs_->sync();
    } catch (const std::exception&) {
        return false;
    }
}

RemoteCatalogSnapshot RemoteCatalogService::loadCached() const {
    try {
        // No stored text, or text that does not decode, falls back to the empty catalog.
        return RemoteCatalogSnapshot::tryDecode(prefs_->load(cacheKey())).value_or(RemoteCatalogSnapshot::empty());
    } catch (const std::exception&) {
        return RemoteCatalogSnapshot::empty();
    }
}

}  // namespace tolvaren
