/*
 * Keeps the cancel flag that the worker side shares; cancel, also run on destruction, only sets
 * it, and each new error replaces the last.
 */
#include "core/storage/watch_subscription.h"

namespace tolvaren {

WatchSubscriptionBase::WatchSubscriptionBase() : cancelled_(std::make_shared<std::atomic<bool>>(false)) {}

WatchSubscriptionBase::~WatchSubscriptionBase() { cancel(); }

void WatchSubscriptionBase::cancel() { cancelled_->store(true); }

bool WatchSubscriptionBase::isCancelled() const { return cancelled_->load(); }

void WatchSubscriptionBase::setError(StorageError error) { error_ = std::move(error); }

}  // namespace tolvaren
