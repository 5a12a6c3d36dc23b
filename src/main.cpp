/*
 * Builds the Qt application and prepares start-up state and the initial route. It then runs the
 * main window over a provider container backed by the settings store, and disposes the container
 * whether the window ran or threw.
 */
#include "app/app_pages.h"
#include "app/app_startup.h"
#include "app/tolvaren_app.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/storage/settings_key_value_store.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    using namespace tolvaren;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tolvaren"));
    QApplication::setApplicationName(QStringLiteral("Tolvaren"));
    AppStartup::prepare();
    initialRouteLocation() = AppStartup::routeArgument(QApplication::arguments());

    std::unique_ptr<ProviderContainer> container = AppStartup::createContainer(std::make_shared<SettingsKeyValueStore>());
    // Stays 1 when building or running the window throws.
    int code = 1;
    try {
        TolvarenApp window(*container, appPageFactories());
        window.resize(1280, 800);
        window.show();
        code = QApplication::exec();
    } catch (...) {
        // The settings could not be read: nothing is shown.
    }
    // Runs after the window's scope has ended, so the window is destroyed before the container is
    // disposed.
    container->dispose();
    return code;
}
