/*
 * Builds the catalog tab and keeps its game list in step with the registry provider, the
 * statistics provider, the search text and the chosen category. The constructor builds the
 * widgets, then reads the statistics, then the registry. refreshRegistry ends in retranslate,
 * which rebuilds the pills and the results, so the grid is first filled once a registry exists.
 * Both provider reads watch their source and run again on a change, and a locale change reruns
 * retranslate. updateResults alone searches the registry and passes the matches, with their best
 * scores, to the grid; rollDice and sharePayload use its last results.
 */
#include "features/catalog/catalog_screen.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/random/seeded_random.h"
#include "core/registry/game_registry.h"
#include "core/share/share_copy.h"
#include "core/router/app_route.h"
#include "core/share/share_payload_factory.h"
#include "features/catalog/catalog_category_pill.h"
#include "features/catalog/catalog_search_field.h"
#include "features/common/card_actions.h"
#include "features/share/share_from_view.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/app_bar_share_button.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_polka_background.h"
#include "shared/widgets/game_card.h"
#include "shared/widgets/game_card_scroll_grid.h"
#include "shared/widgets/sideways_scroll.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <array>

namespace tolvaren {

namespace {

// The order of the pills in the row, after the all-categories pill.
constexpr std::array<GameCategory, 10> kCategories{
    GameCategory::casual, GameCategory::puzzle, GameCategory::arcade, GameCategory::board, GameCategory::card,
    GameCategory::sports, GameCategory::word,   GameCategory::brain,  GameCategory::action, GameCategory::party,
};

// For example, "Puzzle" and 4 give "Puzzle (4)".
QString counted(const QString& label, int count) {
    return label + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

// Created without a parent; adding it to a layout or to the app bar gives it one. The translucent
// attribute lets the polka background show through.
QWidget* transparentWidget() {
    auto* widget = new QWidget();
    widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setAutoFillBackground(false);
    return widget;
}

}  // namespace

CatalogScreen::CatalogScreen(ProviderContainer& container, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), m_container(container), m_ticker(ticker) {
    buildUi();
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &CatalogScreen::retranslate);
    refreshStats();
    refreshRegistry();
}

void CatalogScreen::buildUi() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_appBar = new CartoonAppBar(QString(), this);
    m_dice = new CartoonPillButton(QStringLiteral("\U0001F3B2"), nullptr, m_ticker);
    m_dice->setCompact(true);
    m_dice->setBackground(ColorShading::argb(0xFFFACC15));
    m_dice->setForeground(ColorShading::argb(0xFF0F172A));
    connect(m_dice, &CartoonPillButton::tapped, this, &CatalogScreen::rollDice);
    m_appBar->addAction(m_dice);
    // A fixed 12 px gap between the dice and share buttons in the app bar.
    auto* space = transparentWidget();
    space->setFixedWidth(12);
    m_appBar->addAction(space);
    m_shareButton = new AppBarShareButton();
    connect(m_shareButton, &QToolButton::clicked, this, &CatalogScreen::share);
    m_appBar->addAction(m_shareButton);
    column->addWidget(m_appBar);

    auto* background = new CartoonPolkaBackground(this);
    column->addWidget(background, 1);
    auto* body = transparentWidget();
    auto* list = new QVBoxLayout(body);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);

    m_search = new CatalogSearchField(body);
    auto* searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(16, 12, 16, 10);
    searchRow->addWidget(m_search);
    list->addLayout(searchRow);
    // Each change of the text runs the search again, with no delay.
    connect(m_search->lineEdit(), &QLineEdit::textChanged, this, &CatalogScreen::onQueryChanged);

    m_pillScroller = new QScrollArea(body);
    m_pillScroller->setFrameShape(QFrame::NoFrame);
    m_pillScroller->setFixedHeight(kPillRowHeight);
    m_pillScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pillScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pillScroller->setWidgetResizable(true);
    m_pillScroller->setAutoFillBackground(false);
    m_pillScroller->viewport()->setAutoFillBackground(false);
    // No style sheet here: it would stop the theme's palette from reaching the pills.
    // A vertical wheel scrolls the row sideways.
    m_pillScroller->viewport()->installEventFilter(this);
    m_pillContent = transparentWidget();
    m_pillLayout = new QHBoxLayout(m_pillContent);
    m_pillLayout->setContentsMargins(16, 0, 16, 0);
    m_pillLayout->setSpacing(8);
    // The label stays empty until rebuildPills sets it with the game count.
    m_allPill = new CatalogCategoryPill(QString(), m_pillContent, m_ticker);
    // The all-categories pill clears the chosen category.
    connect(m_allPill, &CatalogCategoryPill::tapped, this, [this] { selectCategory(std::nullopt); });
    m_pillLayout->addWidget(m_allPill, 0, Qt::AlignVCenter);
    // The stretch after the pills keeps them packed at the start when they are narrower than the
    // row.
    m_pillLayout->addStretch(1);
    m_pillScroller->setWidget(m_pillContent);
    m_pillContent->setAutoFillBackground(false);  // setWidget turns it on
    list->addWidget(m_pillScroller);
    list->addSpacing(8);

    m_grid = new GameCardScrollGrid(gameCardActions(m_container), body, m_ticker);
    // The pill row and its 8 px gap stand above.
    m_grid->setPadding(QMargins(16, 4, 16, 24));
    list->addWidget(m_grid, 1);
    background->setChild(body);
}

QLineEdit* CatalogScreen::searchEdit() const {
    return m_search->lineEdit();
}

CatalogCategoryPill* CatalogScreen::categoryPill(GameCategory category) const {
    // A linear scan; the list holds at most one entry per category in kCategories.
    for (const auto& [pillCategory, pill] : m_categoryPills) {
        if (pillCategory == category) {
            return pill;
        }
    }
    return nullptr;
}

std::vector<CatalogCategoryPill*> CatalogScreen::pills() const {
    std::vector<CatalogCategoryPill*> all{m_allPill};
    for (const auto& entry : m_categoryPills) {
        all.push_back(entry.second);
    }
    return all;
}

void CatalogScreen::refreshRegistry() {
    std::shared_ptr<GameRegistry> registry;
    try {
        // The callback runs this method again, so a new registry refreshes the grid, the title,
        // the pills and the results.
        registry = m_container.watch(this, gameRegistryProvider, [this] { refreshRegistry(); });
    } catch (...) {
        // A registry that fails to build lists nothing.
    }
    // On failure or no value an empty registry is used, so from here on m_registry is never null.
    m_registry = registry ? registry : std::make_shared<GameRegistry>();
    m_grid->keepCardsOf(m_registry->all());
    retranslate();
}

void CatalogScreen::refreshStats() {
    QHash<QString, std::int64_t> best;
    try {
        // Until the first list arrives (or when it fails) there are no statistics.
        const auto value = m_container.watch(this, allStatsProvider, [this] { refreshStats(); });
        if (const auto* rows = value.dataOrNull()) {
            best = GameCardScrollGrid::bestScoresOf(*rows);
        }
    } catch (...) {
    }
    // When the provider throws or has no data yet, the scores become empty and earlier ones are
    // dropped.
    m_bestScores = std::move(best);
    // During construction refreshStats runs before any registry exists, so the results wait for
    // refreshRegistry to fill them.
    if (m_registry) {
        updateResults();
    }
}

void CatalogScreen::retranslate() {
    const AppLocalizations& texts = currentTexts();
    // The title counts every registered game, not the games that match the search.
    const int registered = m_registry ? m_registry->count() : 0;
    m_appBar->setTitle(counted(texts.navAllGames(), registered));
    m_search->setHint(texts.catalogSearchHint());
    m_shareButton->setToolTip(ShareCopy::of(activeShareLocale()).sheetTitle);
    rebuildPills();
    updateResults();
}

void CatalogScreen::rebuildPills() {
    const AppLocalizations& texts = currentTexts();
    // Counts are indexed by each category's enum value and start at zero.
    std::array<int, kCategories.size()> counts{};
    int registered = 0;
    if (m_registry) {
        for (const GameModulePtr& module : m_registry->all()) {
            const auto index = static_cast<std::size_t>(module->metadata().category);
            // A module whose category index falls outside the array is not counted by category but
            // is still counted in the total.
            if (index < counts.size()) {
                ++counts[index];
            }
            ++registered;
        }
    }
    m_allPill->setLabel(counted(QStringLiteral("\U0001F3AE ") + texts.catalogAllCategories(), registered));

    std::vector<GameCategory> shown;
    for (const GameCategory category : kCategories) {
        if (counts[static_cast<std::size_t>(category)] > 0) {
            shown.push_back(category);
        }
    }
    std::vector<GameCategory> existing;
    for (const auto& entry : m_categoryPills) {
        existing.push_back(entry.first);
    }
    // The pills are recreated only when the set of categories that have games changes; otherwise
    // the existing pills just get new labels. Old pills are hidden at once so they leave the row
    // before their deferred deletion.
    if (shown != existing) {
        for (const auto& entry : m_categoryPills) {
            entry.second->hide();
            entry.second->deleteLater();
        }
        m_categoryPills.clear();
        // Inserting from index 1 keeps the all-categories pill first and the stretch last.
        int position = 1;  // after the all-categories pill
        for (const GameCategory category : shown) {
            auto* pill = new CatalogCategoryPill(QString(), m_pillContent, m_ticker);
            connect(pill, &CatalogCategoryPill::tapped, this, [this, category] { selectCategory(category); });
            m_pillLayout->insertWidget(position++, pill, 0, Qt::AlignVCenter);
            m_categoryPills.emplace_back(category, pill);
        }
    }
    for (const auto& [category, pill] : m_categoryPills) {
        pill->setLabel(counted(GameCard::categoryEmoji(category) + QLatin1Char(' ') +
                                   AppLocalizationsLookup::categoryLabel(texts, category),
                               counts[static_cast<std::size_t>(category)]));
    }
    // New pills start unselected, so the selection is applied again. If the chosen category has
    // lost all its games, m_category keeps it and no pill shows as selected.
    updateSelection();
}

void CatalogScreen::updateSelection() {
    m_allPill->setSelected(!m_category.has_value());
    for (const auto& [category, pill] : m_categoryPills) {
        pill->setSelected(m_category == category);
        if (m_category == category) {
            // Scrolls the row sideways so the selected pill is in view, with a 16 px margin.
            SidewaysScroll::reveal(*m_pillScroller, *pill, 16);
        }
    }
}

void CatalogScreen::selectCategory(std::optional<GameCategory> category) {
    // Choosing the current category again, including "all" when "all" is chosen, changes nothing.
    if (category == m_category) {
        return;
    }
    m_category = category;
    updateSelection();
    updateResults();
}

void CatalogScreen::onQueryChanged(const QString& text) {
    m_query = text;
    updateResults();
}

void CatalogScreen::updateResults() {
    if (!m_registry) {
        return;
    }
    const AppLocalizations& texts = currentTexts();
    // The resolver turns localisation keys into text in the current language for the search.
    m_results = m_registry->search(m_query, m_category, [&texts](const QString& key) {
        return AppLocalizationsLookup::resolveKey(texts, key);
    });
    m_grid->setEntries(GameCardScrollGrid::entriesFor(m_results, m_bestScores));
}

void CatalogScreen::rollDice() {
    // With no listed games the dice does nothing.
    if (m_results.empty()) {
        return;
    }
    // Unseeded: a different game each time.
    SeededRandom random;
    const auto index = static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(m_results.size())));
    try {
        // A failure to reach the router is swallowed, and the tap then opens nothing.
        m_container.read(appRouterProvider)->push(AppRoute::gameLocation(m_results[index]->metadata().id));
    } catch (...) {
    }
}

SharePayload CatalogScreen::sharePayload() const {
    const AppLocalizations& texts = currentTexts();
    QStringList titles;
    titles.reserve(static_cast<qsizetype>(m_results.size()));
    for (const GameModulePtr& module : m_results) {
        titles.append(AppLocalizationsLookup::resolveKey(texts, module->metadata().titleKey));
    }
    std::optional<ShareCategory> category;
    if (m_category) {
        // The category goes into the poster both as its enum name and as its localised label.
        category = ShareCategory{enumName(*m_category), AppLocalizationsLookup::categoryLabel(texts, *m_category)};
    }
    // The registered total goes with the matching titles, so the poster shows both numbers.
    return SharePayloadFactory::catalog(activeShareLocale(), texts.navAllGames(),
                                        m_registry ? m_registry->count() : 0, category, titles);
}

void CatalogScreen::share() {
    shareFromView(this, sharePayload());
}

bool CatalogScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pillScroller->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        // Only a purely vertical wheel turn is redirected; one notch down (y = -120) moves the row
        // 60 px forward. Horizontal and diagonal turns take the default path.
        if (delta.x() == 0 && delta.y() != 0) {
            QScrollBar* bar = m_pillScroller->horizontalScrollBar();
            bar->setValue(bar->value() - delta.y() / 2);
            // Returning true consumes the event, so the scroll area does not also handle it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tolvaren
