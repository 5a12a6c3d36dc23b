/*
 * Gathers the start-up steps: reading the --route option, setting process-wide state (fonts, the
 * environment, the remote text source) and building the provider container around a given
 * preferences store.
 */
#include "app/app_startup.h"

#include "app/asset_paths.h"
#include "app/build_config.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/remote/remote_l10n_registry.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/rendering/app_fonts.h"

#include <QCommandLineParser>

namespace tolvaren {

QString AppStartup::routeArgument(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption route(QStringLiteral("route"), QStringLiteral("Location to open at start."),
                                   QStringLiteral("path"));
    parser.addOption(route);
    // parse() skips the first argument as the program name and returns false on unknown options;
    // the result is ignored, so the value is empty unless --route was read.
    parser.parse(arguments);
    return parser.value(route);
}

void AppStartup::prepare() {
    AppFonts::ensureRegistered();
    setAppEnvironment(environment());
    AppLocalizationsLookup::setRemoteTextSource(&RemoteL10nRegistry::resolve);
}

AppEnvironment AppStartup::environment() {
    return AppEnvironment{QString::fromUtf8(kWebAddress), &assetPath};
}

std::unique_ptr<ProviderContainer> AppStartup::createContainer(std::shared_ptr<KeyValueStore> preferences) {
    // Only the preferences provider is overridden; every other provider keeps its own default.
    return std::make_unique<ProviderContainer>(
        std::vector<ProviderOverride>{sharedPreferencesProvider.overrideWithValue(std::move(preferences))});
}

}  // namespace tolvaren
