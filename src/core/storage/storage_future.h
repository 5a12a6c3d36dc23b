#pragma once

#include "core/storage/storage_result.h"

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

namespace storage_detail {

// Queues `task` on the UI thread's event loop (the thread of the
// QCoreApplication). Without an application object the task is dropped.
void postToUiThread(std::function<void()> task);

template <typename T>
struct FutureState {
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<StorageResult<T>> result;
    std::vector<std::function<void(const StorageResult<T>&)>> continuations;

    void complete(StorageResult<T> outcome) {
        std::vector<std::function<void(const StorageResult<T>&)>> pending;
        {
            std::lock_guard lock(mutex);
            if (result) {
                return;
            }
            result.emplace(std::move(outcome));
            pending.swap(continuations);
        }
        ready.notify_all();
        for (auto& continuation : pending) {
            postContinuation(std::move(continuation));
        }
    }

    // Runs on any thread; the continuation itself runs on the UI thread.
    void postContinuation(std::function<void(const StorageResult<T>&)> continuation) {
        postToUiThread([state = shared(), continuation = std::move(continuation)] {
            // Nothing may escape into the event loop; a continuation that
            // throws (for instance value() of a failed result) only ends itself.
            try {
                continuation(*state->result);
            } catch (...) {
            }
        });
    }

    std::shared_ptr<FutureState> shared() { return self.lock(); }
    std::weak_ptr<FutureState> self;
};

}  // namespace storage_detail

template <typename T>
class StoragePromise;

// The asynchronous result of one storage operation. The operation runs on the
// database worker thread; this handle is how the caller gets its outcome.
//
// On the UI thread, never block: register a continuation, which is always
// delivered later on the UI thread's event loop (never inside `then` itself):
//
//     storage.getStats(gameId).then(this, [this](const StorageResult<std::optional<GameStat>>& r) {
//         if (!r.ok()) { /* r.error() is the StorageError */ return; }
//         const auto& stat = r.value();
//     });
//
// The continuation is skipped when `context` is destroyed before it runs
// (pass nullptr for no guard). Check r.ok() before r.value(): an exception
// thrown by the continuation is swallowed. `context` must live on the UI thread.
//
// In tests, tools and code off the UI thread, `wait()` blocks until the
// operation has finished and returns its value or throws its StorageError.
// Waiting needs no event loop.
template <typename T>
class StorageFuture {
public:
    using Value = typename StorageResult<T>::Value;
    using Continuation = std::function<void(const StorageResult<T>&)>;

    StorageFuture() = default;

    // A future that has already failed (used for errors found before any
    // statement is issued).
    static StorageFuture failed(StorageError error) {
        StoragePromise<T> promise;
        auto future = promise.future();
        promise.fail(std::move(error));
        return future;
    }

    bool isValid() const { return state_ != nullptr; }

    bool isReady() const {
        std::lock_guard lock(state_->mutex);
        return state_->result.has_value();
    }

    // Blocks until the outcome is known; returns it.
    StorageResult<T> waitForResult() const {
        std::unique_lock lock(state_->mutex);
        state_->ready.wait(lock, [this] { return state_->result.has_value(); });
        return *state_->result;
    }

    // Blocks until the outcome is known; returns the value or throws the StorageError.
    T wait() const {
        auto result = waitForResult();
        if constexpr (std::is_void_v<T>) {
            result.value();
        } else {
            return result.takeValue();
        }
    }

    // Delivers the outcome to `callback` on the UI thread (see above).
    void then(QObject* context, Continuation callback) const {
        Continuation guarded;
        if (context != nullptr) {
            guarded = [guard = QPointer<QObject>(context), callback = std::move(callback)](
                          const StorageResult<T>& result) {
                if (guard) {
                    callback(result);
                }
            };
        } else {
            guarded = std::move(callback);
        }
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->result) {
                state_->continuations.push_back(std::move(guarded));
                return;
            }
        }
        state_->postContinuation(std::move(guarded));
    }

private:
    friend class StoragePromise<T>;
    explicit StorageFuture(std::shared_ptr<storage_detail::FutureState<T>> state)
        : state_(std::move(state)) {}

    std::shared_ptr<storage_detail::FutureState<T>> state_;
};

// The worker's side of a StorageFuture: fulfilled exactly once.
template <typename T>
class StoragePromise {
public:
    using Value = typename StorageResult<T>::Value;

    StoragePromise() : state_(std::make_shared<storage_detail::FutureState<T>>()) {
        state_->self = state_;
    }

    StorageFuture<T> future() const { return StorageFuture<T>(state_); }

    void succeed(Value value) { state_->complete(StorageResult<T>::success(std::move(value))); }
    void fail(StorageError error) { state_->complete(StorageResult<T>::failure(std::move(error))); }

private:
    std::shared_ptr<storage_detail::FutureState<T>> state_;
};

}  // namespace tolvaren
