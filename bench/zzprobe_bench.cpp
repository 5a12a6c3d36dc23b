// temporary probe (not committed)
#include "app/app_pages.h"
#include "app/app_startup.h"
#include "app/tolvaren_app.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/router/adaptive_nav_shell.h"
#include "core/router/app_router_view.h"
#include "core/storage/settings_key_value_store.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <cstdio>
#include <sys/resource.h>
namespace {
using namespace tolvaren;
// CPU milliseconds of the calling thread, so time spent waiting in the event loop does not count.
double cpu() { timespec t; clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t); return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }
// Notes that a paint event reached the watched object; every event is passed on.
struct Probe : QObject { bool painted = false; bool eventFilter(QObject* o, QEvent* e) override { if (e->type() == QEvent::Paint) painted = true; return QObject::eventFilter(o, e);} };
// Minor page faults of the calling thread so far.
long faults() { rusage u; getrusage(RUSAGE_THREAD, &u); return u.ru_minflt; }
// Fault count at the previous step, global so each line shows faults since the last one.
long lastF = 0;
// Prints CPU time and faults since the previous step, then moves both marks; the caller holds the
// time mark.
void step(const char* name, double& last) { double now = cpu(); long f = faults(); fprintf(stderr, "  %-12s %7.1f ms cpu %6ld faults\n", name, now - last, f - lastF); last = now; lastF = f; }
// One full start: prepare, container on the given settings file, window built and shown, events
// run until the shell paints, then window and container torn down.
void startOnce(const QString& file) {
    double t = cpu();
    AppStartup::prepare(); step("prepare", t);
    auto container = AppStartup::createContainer(std::make_shared<SettingsKeyValueStore>(file)); step("container", t);
    {
        TolvarenApp window(*container, appPageFactories()); step("app ctor", t);
        Probe probe; window.routerView()->shell()->installEventFilter(&probe);
        window.resize(1280, 800); window.show(); step("show", t);
        while (!probe.painted) QCoreApplication::processEvents(QEventLoop::AllEvents);
        step("paint", t);
        window.routerView()->shell()->removeEventFilter(&probe);
    }
    // Deferred deletes are flushed so objects freed with deleteLater count towards teardown.
    container->dispose(); QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); step("teardown", t);
}
void BM_Probe(benchmark::State& state) {
    QTemporaryDir dir;
    static int argc = 1; static char n[] = "p"; static char* argv[] = {n, nullptr};
    for (auto _ : state) {
        double t = cpu();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication* app = new QApplication(argc, argv); (void)app; step("qapp", t);
        // Twelve starts in one process, all on the same settings file in the temporary folder.
        for (int i = 0; i < 12; ++i) { fprintf(stderr, "start %d\n", i); startOnce(dir.filePath("s.ini")); }
    }
}
BENCHMARK(BM_Probe)->Iterations(1);
}
