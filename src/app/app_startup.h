#pragma once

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

    // Registers the fonts and lets the key lookup read the remote catalog's texts.
    static void prepare();

    // The service container with exactly one override: the preferences store.
    static std::unique_ptr<ProviderContainer> createContainer(std::shared_ptr<KeyValueStore> preferences);
};

}  // namespace tolvaren
