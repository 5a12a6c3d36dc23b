// Start-up to the first painted navigation shell, in process on the offscreen
// platform: fonts and remote texts, the service container with the settings
// store, the root window with its theme, language and router, and the paint
// of the shell at 1280 x 800. The cold case runs first and once (it pays the
// one-time costs of fonts, icons and text tables); the warm case repeats it.

#include "app/app_pages.h"
#include "app/app_startup.h"
#include "app/tolvaren_app.h"
#include "core/providers/provider_container.h"
#include "core/router/adaptive_nav_shell.h"
#include "core/router/app_router_view.h"
#include "core/storage/settings_key_value_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace tolvaren;

QApplication* application = nullptr;

void ensureApplication() {
    static int argc = 1;
    static char name[] = "startup_bench";
    static char* argv[] = {name, nullptr};
    if (!application) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QApplication(argc, argv);
    }
}

// Notes the first paint of the watched widget.
class PaintProbe : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// One start: returns when the shell has painted once.
void startOnce(const QString& settingsFile) {
    AppStartup::prepare();
    std::unique_ptr<ProviderContainer> container =
        AppStartup::createContainer(std::make_shared<SettingsKeyValueStore>(settingsFile));
    {
        TolvarenApp window(*container, appPageFactories());
        PaintProbe probe;
        window.routerView()->shell()->installEventFilter(&probe);
        window.resize(1280, 800);
        window.show();
        while (!probe.painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        window.routerView()->shell()->removeEventFilter(&probe);
    }
    container->dispose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ColdStartToFirstPaintedShell(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        ensureApplication();
        startOnce(dir.filePath(QStringLiteral("settings.ini")));
    }
}
BENCHMARK(BM_ColdStartToFirstPaintedShell)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WarmStartToFirstPaintedShell(benchmark::State& state) {
    ensureApplication();
    QTemporaryDir dir;
    for (auto _ : state) {
        startOnce(dir.filePath(QStringLiteral("settings.ini")));
    }
}
BENCHMARK(BM_WarmStartToFirstPaintedShell)->Unit(benchmark::kMillisecond);

}  // namespace
