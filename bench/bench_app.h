#pragma once

#include "core/theme/app_theme.h"

#include <QApplication>

namespace tolvaren::bench {

// The one QApplication of a view benchmark: offscreen unless a platform is
// set, with the light theme applied.
inline QApplication& themedApplication() {
    static int argc = 1;
    static char name[] = "tolvaren_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication application(argc, argv);
    static const bool themed = [] {
        AppTheme::light().applyTo(application);
        return true;
    }();
    (void)themed;
    return application;
}

}  // namespace tolvaren::bench
