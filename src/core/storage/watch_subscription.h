#pragma once

#include "core/storage/database_watch.h"
#include "core/storage/sql_connection.h"
#include "core/storage/storage_error.h"
#include "core/storage/storage_future.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace tolvaren {

// The signals of a watch query (a Qt signal cannot live in a template).
//
// A watch delivers the query's current result soon after it is created and a
// fresh result after every committed write to one of its tables; each
// delivery happens on the UI thread and emits valueChanged(), after which
// value() holds the new result. A query that fails emits errorOccurred() and
// error() holds the StorageError; the watch stays registered. cancel() (or
// destroying the subscription) stops all further deliveries.
class WatchSubscriptionBase : public QObject {
    Q_OBJECT

public:
    ~WatchSubscriptionBase() override;

    void cancel();
    bool isCancelled() const;

    // The last error, if the last delivery was an error.
    const std::optional<StorageError>& error() const { return error_; }

signals:
    void valueChanged();
    void errorOccurred();

protected:
    WatchSubscriptionBase();
    void setError(StorageError error);
    void clearError() { error_.reset(); }

    std::shared_ptr<std::atomic<bool>> cancelled_;

private:
    std::optional<StorageError> error_;
};

template <typename T>
class WatchSubscription : public WatchSubscriptionBase {
public:
    using Query = std::function<T(SqlConnection&)>;

    bool hasValue() const { return value_.has_value(); }
    // The latest delivered value; only meaningful when hasValue().
    const T& value() const { return *value_; }

    // Used by AppDatabase::watch: creates the subscription (on the UI thread)
    // and the worker side that runs `query` and posts the results back.
    static std::pair<std::unique_ptr<WatchSubscription>, std::shared_ptr<DatabaseWatch>> create(
        std::set<std::string> tables, Query query);

private:
    // Shared by the subscription (UI thread) and the worker side.
    struct Channel {
        std::shared_ptr<std::atomic<bool>> cancelled;
        WatchSubscription* target = nullptr;  // touched on the UI thread only
    };

    class Worker final : public DatabaseWatch {
    public:
        Worker(std::set<std::string> tables, Query query, std::shared_ptr<Channel> channel)
            : tables_(std::move(tables)), query_(std::move(query)), channel_(std::move(channel)) {}

        const std::set<std::string>& tables() const override { return tables_; }
        bool isCancelled() const override { return channel_->cancelled->load(); }

        void run(SqlConnection* connection, const StorageError* openError) override {
            if (isCancelled()) {
                return;
            }
            std::optional<T> value;
            std::optional<StorageError> error;
            if (connection == nullptr) {
                error = *openError;
            } else {
                try {
                    value = query_(*connection);
                } catch (const StorageError& failure) {
                    error = failure;
                } catch (const std::exception& failure) {
                    error = StorageError(StorageError::Kind::sqlite, failure.what());
                }
            }
            storage_detail::postToUiThread(
                [channel = channel_, value = std::move(value), error = std::move(error)]() mutable {
                    if (channel->cancelled->load() || channel->target == nullptr) {
                        return;
                    }
                    if (error) {
                        channel->target->setError(std::move(*error));
                        emit channel->target->errorOccurred();
                    } else {
                        channel->target->value_ = std::move(value);
                        channel->target->clearError();
                        emit channel->target->valueChanged();
                    }
                });
        }

    private:
        std::set<std::string> tables_;
        Query query_;
        std::shared_ptr<Channel> channel_;
    };

    WatchSubscription() = default;

    std::shared_ptr<Channel> channel_;
    std::optional<T> value_;

public:
    ~WatchSubscription() override {
        if (channel_) {
            channel_->target = nullptr;
        }
    }
};

template <typename T>
std::pair<std::unique_ptr<WatchSubscription<T>>, std::shared_ptr<DatabaseWatch>>
WatchSubscription<T>::create(std::set<std::string> tables, Query query) {
    std::unique_ptr<WatchSubscription> subscription(new WatchSubscription());
    auto channel = std::make_shared<Channel>();
    channel->cancelled = subscription->cancelled_;
    channel->target = subscription.get();
    subscription->channel_ = channel;
    auto worker = std::make_shared<Worker>(std::move(tables), std::move(query), std::move(channel));
    return {std::move(subscription), std::move(worker)};
}

}  // namespace tolvaren
