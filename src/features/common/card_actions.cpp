/*
 * Builds the callback bundle that game cards use. Each lambda captures a pointer to the provider
 * container, so every call reaches the router, the game storage and the favourite-id provider
 * through the container at the moment it runs.
 */
#include "features/common/card_actions.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/router/app_route.h"
#include "core/router/app_router_provider.h"
#include "features/share/share_from_view.h"

#include <QSet>

namespace tolvaren {

GameCardActions gameCardActions(ProviderContainer& container) {
    ProviderContainer* services = &container;
    GameCardActions actions;
    actions.open = [services](const QString& gameId) {
        services->read(appRouterProvider)->push(AppRoute::gameLocation(gameId));
    };
    actions.toggleFavorite = [services](const QString& gameId) {
        (void)services->read(gameStorageProvider)->toggleFavorite(gameId.toStdString());
    };
    actions.watchFavorite = [services](QObject* owner, const QString& gameId, std::function<void()> changed) {
        // Hands owner and the changed callback to the container's watch, and reads the current set
        // in the same call; the returned bool reflects only that moment.
        const auto favorites = services->watch(owner, favoriteIdsProvider, std::move(changed));
        // Still loading (or failed): not a favourite.
        const QSet<QString>* ids = favorites.dataOrNull();
        return ids != nullptr && ids->contains(gameId);
    };
    actions.share = [](QWidget* host, const SharePayload& payload) { shareFromView(host, payload); };
    return actions;
}

}  // namespace tolvaren
