/*
 * Builds each kind of CloudSyncError with its fixed message. Only the two status factories keep an
 * HTTP status. network, merge and storage put the given name or cause into their message.
 */
#include "core/cloud/cloud_sync_error.h"

#include <utility>

namespace tolvaren {

// The factories' two-value braces reach this constructor with httpStatus left at its default of 0.
CloudSyncError::CloudSyncError(Kind kind, QString message, int httpStatus)
    : kind_(kind), message_(std::move(message)), httpStatus_(httpStatus) {}

CloudSyncError CloudSyncError::invalidSyncCode() {
    return {Kind::invalidSyncCode, QStringLiteral("Sync code must be at least 6 characters.")};
}

CloudSyncError CloudSyncError::preferences() {
    return {Kind::preferences, QStringLiteral("The sync code could not be stored.")};
}

CloudSyncError CloudSyncError::timeout() {
    return {Kind::timeout, QStringLiteral("Cloud sync timed out.")};
}

// The argument goes into the message as given, between the parentheses.
CloudSyncError CloudSyncError::network(const QString& networkErrorName) {
    return {Kind::network, QStringLiteral("Cloud sync could not reach the server (%1).").arg(networkErrorName)};
}

CloudSyncError CloudSyncError::responseTooLarge() {
    return {Kind::responseTooLarge, QStringLiteral("Cloud sync response is too large.")};
}

// For example downloadStatus(503) gives the message "Cloud sync download failed (503)" and
// httpStatus() 503; the upload variant works the same way.
CloudSyncError CloudSyncError::downloadStatus(int httpStatus) {
    return {Kind::downloadStatus, QStringLiteral("Cloud sync download failed (%1)").arg(httpStatus), httpStatus};
}

CloudSyncError CloudSyncError::uploadStatus(int httpStatus) {
    return {Kind::uploadStatus, QStringLiteral("Cloud sync upload failed (%1)").arg(httpStatus), httpStatus};
}

CloudSyncError CloudSyncError::invalidJson() {
    return {Kind::invalidJson, QStringLiteral("Cloud sync download is not a valid JSON document.")};
}

// In the sync service, cause is the text of the storage layer's error, placed after the colon
// unchanged.
CloudSyncError CloudSyncError::merge(const QString& cause) {
    return {Kind::merge, QStringLiteral("Cloud sync could not merge the download: %1").arg(cause)};
}

CloudSyncError CloudSyncError::storage(const QString& cause) {
    return {Kind::storage, QStringLiteral("Cloud sync could not read the local data: %1").arg(cause)};
}

CloudSyncError CloudSyncError::internal() {
    return {Kind::internal, QStringLiteral("Cloud sync failed unexpectedly.")};
}

}  // namespace tolvaren
