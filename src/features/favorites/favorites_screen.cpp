/*
 * Shows the player's favourite games as a grid of cards, or a centred invitation card when there
 * are none. An app bar with a share action sits above a polka background that holds a stacked
 * widget with the two pages. refresh() reads the game registry, the favourite-id set and all stats
 * from the provider container. It subscribes to each with a callback that reruns refresh, then
 * keeps the registered games whose ids are favourites. retranslate runs on every localization
 * change. The share payload and the grid both come from the m_favorites list that refresh last
 * built.
 */
#include "features/favorites/favorites_screen.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/registry/game_registry.h"
#include "core/share/share_copy.h"
#include "core/share/share_payload_factory.h"
#include "features/common/card_actions.h"
#include "features/favorites/favorites_empty_state.h"
#include "features/share/share_from_view.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/app_bar_share_button.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_polka_background.h"
#include "shared/widgets/game_card_scroll_grid.h"

#include <QHash>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>


namespace tolvaren {

namespace {

// Put before the localized tab title; the trailing space separates it from the text.
const QString kHeart = QStringLiteral("\u2764\uFE0F ");

}  // namespace

FavoritesScreen::FavoritesScreen(ProviderContainer& container, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), m_container(container), m_ticker(ticker) {
    buildUi();
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &FavoritesScreen::retranslate);
    // Texts are set before the first refresh, so the empty page never appears without its message
    // and button label.
    retranslate();
    refresh();
}

void FavoritesScreen::buildUi() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_appBar = new CartoonAppBar(QString(), this);
    m_shareButton = new AppBarShareButton();
    connect(m_shareButton, &QToolButton::clicked, this, &FavoritesScreen::share);
    m_appBar->addAction(m_shareButton);
    column->addWidget(m_appBar);

    auto* background = new CartoonPolkaBackground(this);
    column->addWidget(background, 1);
    // The stack and its pages are translucent, so the polka background shows through both the grid
    // and the empty page.
    m_pages = new QStackedWidget();
    m_pages->setAttribute(Qt::WA_TranslucentBackground);
    m_pages->setAutoFillBackground(false);

    // The grid's card actions are built from the same container this screen holds, so the
    // container must outlive the grid as well.
    m_grid = new GameCardScrollGrid(gameCardActions(m_container), nullptr, m_ticker);
    m_pages->addWidget(m_grid);

    m_emptyPage = new QWidget();
    m_emptyPage->setAttribute(Qt::WA_TranslucentBackground);
    auto* centre = new QVBoxLayout(m_emptyPage);
    centre->setContentsMargins(kEmptyStateMargin, kEmptyStateMargin, kEmptyStateMargin, kEmptyStateMargin);
    centre->addStretch(1);
    m_empty = new FavoritesEmptyState(m_emptyPage, m_ticker);
    connect(m_empty, &FavoritesEmptyState::browseRequested, this, &FavoritesScreen::browseCatalog);
    // Up to 420 wide and centred; a narrow window gives it less. A width
    // fixed from the page's own width would become the page's minimum and
    // hold the window wide.
    // The row (not an alignment) centres it, so that its height is asked
    // for the width it gets.
    m_empty->setMaximumWidth(kEmptyStateMaxWidth);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(m_empty);
    row->addStretch(1);
    centre->addLayout(row);
    centre->addStretch(1);
    m_pages->addWidget(m_emptyPage);
    background->setChild(m_pages);
}

void FavoritesScreen::retranslate() {
    const AppLocalizations& texts = currentTexts();
    m_appBar->setTitle(kHeart + texts.navFavorites());
    m_shareButton->setToolTip(ShareCopy::of(activeShareLocale()).sheetTitle);
    m_empty->setTexts(texts.favoritesEmpty(), texts.navAllGames());
}

void FavoritesScreen::refresh() {
    // A provider callback that arrives while refresh is already running returns here instead of
    // re-entering and rebuilding the list twice.
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    std::shared_ptr<GameRegistry> registry;
    QSet<QString> favoriteIds;
    QHash<QString, std::int64_t> bestScores;
    // Each provider is read in its own try, so one that throws does not stop the others. A failed
    // registry falls back to an empty GameRegistry below, and failed favourites or stats leave
    // their sets empty.
    try {
        registry = m_container.watch(this, gameRegistryProvider, [this] { refresh(); });
    } catch (...) {
        // A registry that fails to build lists nothing.
    }
    try {
        // While the set is loading (or has failed) there are no favourites.
        const auto value = m_container.watch(this, favoriteIdsProvider, [this] { refresh(); });
        if (const QSet<QString>* ids = value.dataOrNull()) {
            favoriteIds = *ids;
        }
    } catch (...) {
    }
    try {
        const auto value = m_container.watch(this, allStatsProvider, [this] { refresh(); });
        if (const auto* rows = value.dataOrNull()) {
            // The stats rows are turned into the best-score table that the grid entries are built
            // with below.
            bestScores = GameCardScrollGrid::bestScoresOf(*rows);
        }
    } catch (...) {
    }
    m_registry = registry ? registry : std::make_shared<GameRegistry>();

    // Registration order; ids of games that are not registered are skipped.
    m_favorites.clear();
    // Walking the registry, rather than the id set, gives registration order. For example, a
    // stored id that matches no registered game adds nothing, and if it is the only favourite the
    // empty page is shown.
    for (const GameModulePtr& module : m_registry->all()) {
        if (favoriteIds.contains(module->metadata().id)) {
            m_favorites.push_back(module);
        }
    }
    // The grid is told which modules to keep cards for before its entries are replaced.
    m_grid->keepCardsOf(m_favorites);
    m_grid->setEntries(GameCardScrollGrid::entriesFor(m_favorites, bestScores));
    m_pages->setCurrentWidget(m_favorites.empty() ? m_emptyPage : static_cast<QWidget*>(m_grid));
    m_refreshing = false;
}

bool FavoritesScreen::showsEmptyState() const {
    return m_pages->currentWidget() == m_emptyPage;
}

SharePayload FavoritesScreen::sharePayload() const {
    const AppLocalizations& texts = currentTexts();
    QStringList titles;
    for (const GameModulePtr& module : m_favorites) {
        // Titles are resolved in the current language at share time, so the payload follows the
        // language active when the button is pressed.
        titles.append(AppLocalizationsLookup::resolveKey(texts, module->metadata().titleKey));
    }
    // The favourites-empty text is passed along with the titles, also when the list is empty.
    return SharePayloadFactory::favorites(activeShareLocale(), texts.navFavorites(), texts.favoritesEmpty(),
                                          titles);
}

void FavoritesScreen::share() {
    shareFromView(this, sharePayload());
}

void FavoritesScreen::browseCatalog() {
    // Any exception from the router is caught here, so a tap on the browse button does not carry
    // one out into the Qt event loop.
    try {
        m_container.read(appRouterProvider)->go(QStringLiteral("/catalog"));
    } catch (...) {
    }
}

}  // namespace tolvaren
