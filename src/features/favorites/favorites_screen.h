#pragma once

#include "core/registry/game_module.h"
#include "core/share/share_payload.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QStackedWidget;

namespace tolvaren {

class AppBarShareButton;
class CartoonAppBar;
class FavoritesEmptyState;
class FrameTicker;
class GameCardScrollGrid;
class GameRegistry;
class ProviderContainer;

// The third tab: the games the player marked with a heart, in registration
// order, as a grid of game cards, or an invitation to browse the catalog when
// there are none. A stored favourite of a game that is not registered is not
// shown (and stays stored). Keeps no state of its own.
class FavoritesScreen : public QWidget {
    Q_OBJECT

public:
    explicit FavoritesScreen(ProviderContainer& container, QWidget* parent = nullptr,
                             FrameTicker* ticker = nullptr);

    // The favourites shown, in registration order.
    const std::vector<GameModulePtr>& favorites() const { return m_favorites; }
    SharePayload sharePayload() const;
    void share();
    // Switches to the catalog tab.
    void browseCatalog();

    CartoonAppBar* appBar() const { return m_appBar; }
    AppBarShareButton* shareButton() const { return m_shareButton; }
    GameCardScrollGrid* grid() const { return m_grid; }
    FavoritesEmptyState* emptyState() const { return m_empty; }
    bool showsEmptyState() const;

    static constexpr int kEmptyStateMaxWidth = 420;
    static constexpr int kEmptyStateMargin = 24;

private:
    void buildUi();
    void refresh();
    void retranslate();

    ProviderContainer& m_container;
    FrameTicker* m_ticker;
    std::shared_ptr<GameRegistry> m_registry;
    std::vector<GameModulePtr> m_favorites;
    bool m_refreshing = false;

    CartoonAppBar* m_appBar = nullptr;
    AppBarShareButton* m_shareButton = nullptr;
    QStackedWidget* m_pages = nullptr;
    GameCardScrollGrid* m_grid = nullptr;
    QWidget* m_emptyPage = nullptr;
    FavoritesEmptyState* m_empty = nullptr;
};

}  // namespace tolvaren
