#pragma once

#include <QString>

namespace tolvaren {

// Why a cloud sync operation failed. The message is fixed text plus, where
// it helps, an HTTP status or the name of a network error; it never holds the
// sync code, a URL or a response body, so it may be shown or logged.
class CloudSyncError {
public:
    enum class Kind {
        invalidSyncCode,   // a code shorter than 6 characters was entered
        preferences,       // the code could not be written to the preferences
        timeout,           // a request passed its deadline
        network,           // the connection failed (refused, TLS, foreign redirect, ...)
        responseTooLarge,  // a response over the size cap
        downloadStatus,    // the download ended with a status other than 200 or 404
        uploadStatus,      // the upload ended with a status other than 200
        invalidJson,       // a 200 download whose body is not a JSON document
        merge,             // merging the download into the local data failed
        storage,           // reading the local snapshot failed
        internal,          // anything else that went wrong on this side
    };

    CloudSyncError(Kind kind, QString message, int httpStatus = 0);

    static CloudSyncError invalidSyncCode();
    static CloudSyncError preferences();
    static CloudSyncError timeout();
    // `networkErrorName` names the client's error (such as "ConnectionRefusedError").
    static CloudSyncError network(const QString& networkErrorName);
    static CloudSyncError responseTooLarge();
    static CloudSyncError downloadStatus(int httpStatus);
    static CloudSyncError uploadStatus(int httpStatus);
    static CloudSyncError invalidJson();
    static CloudSyncError merge(const QString& cause);
    static CloudSyncError storage(const QString& cause);
    static CloudSyncError internal();

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }
    // The HTTP status for downloadStatus and uploadStatus, else 0.
    int httpStatus() const { return httpStatus_; }

private:
    Kind kind_;
    QString message_;
    int httpStatus_;
};

}  // namespace tolvaren
