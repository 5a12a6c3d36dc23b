/*
 * Runs one sync as a chain of callbacks. syncNow gets the code and starts the GET. onDownloaded
 * either merges the downloaded snapshot through storage or goes straight to exportAndUpload, which
 * exports the local snapshot for upload's PUT, and onUploaded ends the run. A shared Run carries
 * the code and the caller's callback through every step and reports at most one outcome. exchange
 * wraps each reply: it collects the body under the size cap, races it against the deadline and
 * settles it once, while guarded turns a thrown exception into an internal failure.
 */
#include "core/cloud/http_cloud_sync_service.h"

#include "core/providers/app_environment.h"
#include "core/storage/game_storage.h"
#include "core/storage/key_value_store.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <string_view>
#include <utility>

namespace tolvaren {

namespace {

// Shared by both URLs: the download appends "/" and the encoded code, the upload uses it bare.
const QByteArray kSyncPath = QByteArrayLiteral("/api/v1/cloud-sync");
// What a URI component keeps besides letters, digits and "-._~".
const QByteArray kComponentKeeps = QByteArrayLiteral("!*'()");
const QByteArray kJsonContentType = QByteArrayLiteral("application/json; charset=utf-8");

QString withoutTrailingSlash(QString address) {
    if (address.endsWith(QLatin1Char('/'))) {
        address.chop(1);
    }
    return address;
}

void startTimerDeadline(QObject* request, std::function<void()> expire) {
    // Parented to the request, so the timer dies with it; with the request also as the
    // connection's context, expire never runs after the request is gone.
    auto* timer = new QTimer(request);
    // Single-shot, so expire fires at most once.
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, request, [expire = std::move(expire)] { expire(); });
    timer->start(HttpCloudSyncService::requestDeadline);
}

// Qt reports HTTP statuses of 400 and above as content (2xx) or server (4xx)
// errors; those replies still carry a status to act on.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    // Works on the enum's numeric values. For example a 404 reply arrives as ContentNotFoundError
    // (203) and still carries status 404 to act on.
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
}

QString networkErrorName(QNetworkReply::NetworkError error) {
    const char* key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    // valueToKey gives null for a value the enum does not name; the number is used instead.
    return key != nullptr ? QString::fromLatin1(key) : QString::number(static_cast<int>(error));
}

// A reading pass that only checks a document: valid JSON, nested no deeper
// than the limit. It builds nothing, so a hostile document costs no memory.
class DocumentCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DocumentCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    // Objects and arrays share one depth counter. With a limit of 64, the 65th nested opening
    // returns false, which stops sax_parse and makes it report failure.
    bool start_object(std::size_t) override { return ++depth_ <= maxDepth_; }
    bool end_object() override { return --depth_ >= 0; }
    bool start_array(std::size_t) override { return ++depth_ <= maxDepth_; }
    bool end_array() override { return --depth_ >= 0; }
    // Returning false makes sax_parse report the document as invalid.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    int maxDepth_;
    int depth_ = 0;
};

}  // namespace

// One call of syncNow: the code and where its outcome goes.
struct HttpCloudSyncService::Run {
    QString code;
    // Kept apart from context because a null QPointer cannot tell "none given" from "given and
    // since destroyed".
    bool hasContext = false;
    QPointer<QObject> context;
    SyncCallback done;
    bool finished = false;

    // Delivers the outcome once, later on the UI thread's event loop.
    void finish(CloudSyncResult<QDateTime> result) {
        // The first outcome wins. A later fail, such as one from guarded catching an exception
        // after finish, does nothing.
        if (finished) {
            return;
        }
        finished = true;
        // Queued on the application object, so done never runs inside syncNow or inside a reply's
        // signal. done is moved into the lambda, so the Run no longer holds it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [hasContext = hasContext, context = context, done = std::move(done), result = std::move(result)] {
                // A context was given and has been destroyed: the outcome is dropped.
                if (hasContext && context.isNull()) {
                    return;
                }
                try {
                    done(result);
                } catch (...) {
                    // The caller handles its own failures.
                }
            },
            Qt::QueuedConnection);
    }

    void fail(CloudSyncError error) { finish(CloudSyncResult<QDateTime>::failure(std::move(error))); }
};

// The end of one request: a failure of the exchange itself, or a status and
// the (capped) body.
struct HttpCloudSyncService::HttpOutcome {
    // When failure is set, status stays 0 and body stays empty.
    std::optional<CloudSyncError> failure;
    int status = 0;
    QByteArray body;
};

HttpCloudSyncService::HttpCloudSyncService(std::shared_ptr<GameStorage> storage,
                                           std::shared_ptr<KeyValueStore> preferences, const QString& baseUrl,
                                           DeadlineStarter deadline, QObject* parent)
    : QObject(parent),
      storage_(std::move(storage)),
      baseUrl_(withoutTrailingSlash(baseUrl)),
      client_(new QNetworkAccessManager(this)),
      codes_(std::move(preferences)),
      deadline_(deadline ? std::move(deadline) : DeadlineStarter(&startTimerDeadline)) {
    // A redirect to another origin fails the reply, which reaches the caller as a network error.
    client_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HttpCloudSyncService::HttpCloudSyncService(std::shared_ptr<GameStorage> storage,
                                           std::shared_ptr<KeyValueStore> preferences)
    : HttpCloudSyncService(std::move(storage), std::move(preferences), appEnvironment().webAddress) {}

HttpCloudSyncService::~HttpCloudSyncService() {
    // Requests still running end here; their outcomes are dropped, like
    // those of storage steps still on their way.
    shuttingDown_ = true;
    // shuttingDown_ is set first, so any outcome these aborts produce reaches handlers that drop
    // it instead of starting the next step.
    for (QNetworkReply* reply : client_->findChildren<QNetworkReply*>()) {
        reply->abort();
    }
}

CloudSyncResult<QString> HttpCloudSyncService::getOrCreateSyncCode() {
    return codes_.getOrCreate();
}

CloudSyncResult<void> HttpCloudSyncService::setSyncCode(const QString& code) {
    return codes_.set(code);
}

QUrl HttpCloudSyncService::downloadUrl(const QString& code) const {
    const QByteArray encoded = baseUrl_.toUtf8() + kSyncPath + '/' + QUrl::toPercentEncoding(code, kComponentKeeps);
    // Strict parsing keeps the escapes exactly as written ("%2F" stays "%2F").
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QUrl HttpCloudSyncService::uploadUrl() const {
    // The upload carries the code in its body, not in the URL.
    return QUrl::fromEncoded(baseUrl_.toUtf8() + kSyncPath, QUrl::StrictMode);
}

std::optional<nlohmann::json> HttpCloudSyncService::parseDownload(const QByteArray& body) {
    // Checked first, then read into a document: the library's own reader is
    // many times faster than one that checks the depth as it builds.
    const std::string_view text(body.constData(), static_cast<std::size_t>(body.size()));
    DocumentCheck check(maxJsonDepth);
    if (!nlohmann::json::sax_parse(text, &check)) {
        return std::nullopt;
    }
    try {
        // Any exception from this second read also yields no document.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void HttpCloudSyncService::syncNow(QObject* context, SyncCallback done) {
    // Shared by every pending continuation, so it lives until the last one has run.
    auto run = std::make_shared<Run>();
    run->hasContext = context != nullptr;
    run->context = context;
    run->done = std::move(done);
    // A failure to read or store the code ends the run as a preferences error before any request
    // is sent.
    guarded(run, [this, run] {
        const auto code = codes_.getOrCreate();
        if (!code.ok()) {
            run->fail(code.error());
            return;
        }
        run->code = code.value();
        QNetworkRequest request(downloadUrl(run->code));
        exchange(client_->get(request), [this, run](const HttpOutcome& outcome) {
            // The outcome may come from an abort in the destructor; then the run goes no further.
            if (!shuttingDown_) {
                guarded(run, [&] { onDownloaded(run, outcome); });
            }
        });
    });
}

void HttpCloudSyncService::onDownloaded(const std::shared_ptr<Run>& run, const HttpOutcome& outcome) {
    if (outcome.failure) {
        run->fail(*outcome.failure);
        return;
    }
    // Nothing stored under the code yet: there is nothing to merge, so the local snapshot is
    // uploaded as it is.
    if (outcome.status == 404) {
        exportAndUpload(run);
        return;
    }
    if (outcome.status != 200) {
        run->fail(CloudSyncError::downloadStatus(outcome.status));
        return;
    }
    const auto document = parseDownload(outcome.body);
    if (!document) {
        run->fail(CloudSyncError::invalidJson());
        return;
    }
    // A document that is not an object, or whose "snapshot" is missing or not an object (such as
    // [] or {"snapshot": null}), is treated like a 404.
    const auto snapshot = document->is_object() ? document->find("snapshot") : document->end();
    if (snapshot == document->end() || !snapshot->is_object()) {
        exportAndUpload(run);
        return;
    }
    // The continuation runs with this service as its context.
    storage_->mergeSyncSnapshot(*snapshot).then(this, [this, run](const StorageResult<void>& merged) {
        guarded(run, [&] {
            if (!merged.ok()) {
                // What the merge wrote before the failure stays.
                run->fail(CloudSyncError::merge(QString::fromStdString(merged.error().what())));
                return;
            }
            exportAndUpload(run);
        });
    });
}

void HttpCloudSyncService::exportAndUpload(const std::shared_ptr<Run>& run) {
    // Exported only after any merge, so the upload carries the merged data.
    storage_->exportSyncSnapshot().then(
        this, [this, run](const StorageResult<nlohmann::ordered_json>& exported) {
            guarded(run, [&] {
                if (!exported.ok()) {
                    run->fail(CloudSyncError::storage(QString::fromStdString(exported.error().what())));
                    return;
                }
                upload(run, exported.value());
            });
        });
}

void HttpCloudSyncService::upload(const std::shared_ptr<Run>& run, const nlohmann::ordered_json& snapshot) {
    nlohmann::ordered_json body;
    // The code travels only in the body, as user_token.
    body["user_token"] = run->code.toStdString();
    body["snapshot"] = snapshot;
    // Compact output with non-ASCII kept as UTF-8. Invalid UTF-8 in a string is replaced rather
    // than thrown as an error.
    const std::string text = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    QNetworkRequest request(uploadUrl());
    request.setRawHeader("Content-Type", kJsonContentType);
    exchange(client_->put(request, QByteArray::fromStdString(text)), [this, run](const HttpOutcome& outcome) {
        if (!shuttingDown_) {
            guarded(run, [&] { onUploaded(run, outcome); });
        }
    });
}

void HttpCloudSyncService::onUploaded(const std::shared_ptr<Run>& run, const HttpOutcome& outcome) {
    if (outcome.failure) {
        run->fail(*outcome.failure);
    } else if (outcome.status != 200) {
        run->fail(CloudSyncError::uploadStatus(outcome.status));
    } else {
        // The completion time is the device's local current time.
        run->finish(CloudSyncResult<QDateTime>::success(QDateTime::currentDateTime()));
    }
}

// Catches everything, including the failures of run->fail itself being a no-op once the run has
// finished.
void HttpCloudSyncService::guarded(const std::shared_ptr<Run>& run, const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        run->fail(CloudSyncError::internal());
    }
}

// State is shared by the three signal handlers and the deadline. Whichever settles first decides
// the outcome, and the rest return at once through guard.
void HttpCloudSyncService::exchange(QNetworkReply* reply, OutcomeHandler handler) {
    struct State {
        QPointer<QNetworkReply> reply;
        OutcomeHandler handler;
        QByteArray body;
        bool settled = false;

        // Ends the exchange once: stops the request and hands on the outcome.
        void settle(HttpOutcome outcome) {
            if (settled) {
                return;
            }
            settled = true;
            // The reply may already be destroyed, and then there is nothing to abort.
            if (reply) {
                // Not from inside the reply's own signal: Qt goes on with it
                // after the handler returns. Nothing is read after settling.
                QMetaObject::invokeMethod(
                    reply,
                    [target = reply] {
                        target->abort();
                        target->deleteLater();
                    },
                    Qt::QueuedConnection);
            }
            // The handler runs now, before the queued abort.
            handler(outcome);
        }

        void fail(CloudSyncError error) { settle(HttpOutcome{std::move(error), 0, {}}); }

        // Takes what has arrived; false once the body would pass the cap.
        bool takeAvailable() {
            // A closed reply, such as one after an abort, has nothing left to read.
            if (!reply->isOpen()) {
                return true;
            }
            const qint64 available = reply->bytesAvailable();
            // With the 4 MiB cap of 4,194,304 bytes, 4,194,000 held plus 500 available gives
            // 4,194,500, over the cap, so nothing more is read.
            if (body.size() + available > maxResponseBytes) {
                return false;
            }
            body += reply->read(available);
            return true;
        }
    };
    auto state = std::make_shared<State>();
    state->reply = reply;
    state->handler = std::move(handler);

    // Each wrapped step holds the state, so the state lives as long as any connection or the
    // deadline. The step is skipped once settled, and an exception becomes an internal failure.
    const auto guard = [state](auto step) {
        return [state, step] {
            if (state->settled) {
                return;
            }
            try {
                step(*state);
            } catch (...) {
                state->fail(CloudSyncError::internal());
            }
        };
    };

    // Rejects early on the declared length. Without a Content-Length header the byte count in
    // takeAvailable still enforces the cap.
    connect(reply, &QNetworkReply::metaDataChanged, reply, guard([](State& s) {
                const QVariant length = s.reply->header(QNetworkRequest::ContentLengthHeader);
                if (length.isValid() && length.toLongLong() > maxResponseBytes) {
                    s.fail(CloudSyncError::responseTooLarge());
                }
            }));
    // Draining each chunk as it arrives checks the cap before the whole body is buffered.
    connect(reply, &QNetworkReply::readyRead, reply, guard([](State& s) {
                if (!s.takeAvailable()) {
                    s.fail(CloudSyncError::responseTooLarge());
                }
            }));
    connect(reply, &QNetworkReply::finished, reply, guard([](State& s) {
                // Whatever arrived since the last readyRead is taken before the result is judged.
                if (!s.takeAvailable()) {
                    s.fail(CloudSyncError::responseTooLarge());
                    return;
                }
                const auto error = s.reply->error();
                // 0 when the reply has no HTTP status.
                const int status = s.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                // A 404 reply (ContentNotFoundError with status 404) settles as a status for
                // onDownloaded. A refused connection has no status and becomes a network error.
                if (error == QNetworkReply::NoError || (isHttpStatusError(error) && status > 0)) {
                    s.settle(HttpOutcome{std::nullopt, status, std::move(s.body)});
                } else {
                    // errorString() names the URL, and with it the code: only the error's name goes on.
                    s.fail(CloudSyncError::network(networkErrorName(error)));
                }
            }));
    // The reply is the request object, so its timer dies with it. An expiry after settling is
    // skipped by guard.
    deadline_(reply, guard([](State& s) { s.fail(CloudSyncError::timeout()); }));
}

}  // namespace tolvaren
