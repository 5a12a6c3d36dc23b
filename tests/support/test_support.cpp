#include "support/test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tolvaren::testing {

bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds deadline) {
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > deadline.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QString sourcePath(const QString& relative) {
    return QStringLiteral(TOLVAREN_SOURCE_DIR) + QLatin1Char('/') + relative;
}

}  // namespace tolvaren::testing
