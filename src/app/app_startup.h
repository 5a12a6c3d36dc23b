#pragma once

#include "core/providers/app_environment.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tolvaren {

class KeyValueStore;
class ProviderContainer;

// The steps of start-up that the entry point and the start-up benchmark share.
class AppStartup {
public:
    AppStartup() = delete;

    // The location of "--route <path>" (or "--route=<path>"); empty when absent.
    static QString routeArgument(const QStringList& arguments);

    // Registers the fonts, hands the services the application's environment
    // and lets the key lookup read the remote catalog's texts.
    static void prepare();

    // The web address of the build settings and the assets folder's lookup.
    static AppEnvironment environment();

    // The service container with exactly one override: the preferences store.
    static std::unique_ptr<ProviderContainer> createContainer(std::shared_ptr<KeyValueStore> preferences);
};

}  // namespace tolvaren
