#pragma once

#include "app/app_startup.h"
#include "core/session/session_timer_source.h"
#include "core/theme/app_theme.h"

#include <QApplication>

namespace tolvaren::bench {

// The one QApplication of a benchmark, offscreen unless a platform is set.
// Never destroyed: torn down among the other statics at exit, the
// application outlived Qt's input devices and crashed on the way out.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "tolvaren_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* created = [] {
        auto* app = new QApplication(argc, argv);
        // The services see what they see in the application.
        setAppEnvironment(AppStartup::environment());
        return app;
    }();
    return *created;
}

// The application of a view benchmark, with the light theme applied.
inline QApplication& themedApplication() {
    static QApplication* themed = [] {
        QApplication* app = &application();
        AppTheme::light().applyTo(*app);
        return app;
    }();
    return *themed;
}

// Session timers that never fire, for benchmarks that only paint or step a
// view by hand.
class IdleTimers final : public SessionTimerSource {
public:
    TimerId startPeriodic(std::chrono::milliseconds, std::function<void()>) override { return ++next_; }
    TimerId startSingleShot(std::chrono::milliseconds, std::function<void()>) override { return ++next_; }
    void cancel(TimerId) override {}
    qint64 nowMicros() const override { return 0; }

private:
    TimerId next_ = 0;
};

}  // namespace tolvaren::bench
