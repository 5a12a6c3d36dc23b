#include "app/app_startup.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs with a QApplication so that widget, timer and
// signal tests work; without a display the offscreen platform is used.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TolvarenTests"));
    QApplication::setApplicationName(QStringLiteral("tolvaren-tests"));
    // The services see what they see in the application.
    tolvaren::setAppEnvironment(tolvaren::AppStartup::environment());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
