/*
 * Queues a task on the application object's event loop, so it runs later on that object's thread.
 */
#include "core/storage/storage_future.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tolvaren::storage_detail {

void postToUiThread(std::function<void()> task) {
    auto* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
}

}  // namespace tolvaren::storage_detail
