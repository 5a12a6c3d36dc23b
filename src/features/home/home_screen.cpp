/*
 * The home screen widget has an app bar with random-game and share actions over a scrolling
 * column. The column holds the hero carousel, the daily challenge card, a featured game grid and a
 * horizontal row of recently played cards. refresh reads the registry, statistics, favourites and
 * daily service through the provider container and registers itself to run again when any of them
 * changes. It then rebuilds HomeModel for m_today's date and fills each section; locale and
 * palette changes also rerun it. Buttons and slides navigate through the app router, and random
 * launches pick from the registry kept by the last refresh.
 */
#include "features/home/home_screen.h"

#include "core/router/app_route.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/random/seeded_random.h"
#include "core/share/share_copy.h"
#include "core/share/share_payload_factory.h"
#include "core/theme/theme_spec.h"
#include "features/common/card_actions.h"
#include "features/home/daily_challenge_card.h"
#include "features/home/hero_banner_carousel.h"
#include "features/home/hero_banner_slide.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cached_label.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_polka_background.h"
#include "shared/widgets/game_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tolvaren {

namespace {

// Label of the random-game action and of the secondary button on four of the five slides.
const QString kDice = QStringLiteral("\U0001F3B2");

QColor argb(quint32 value) {
    return ColorShading::argb(value);
}

// The share texts follow the locale name of the current localizations.
ShareLocale currentShareLocale() {
    return ShareLocale::fromName(CurrentLocalizations::instance().locale().toString());
}

QLabel* makeHeading(QWidget* parent) {
    auto* label = new CachedLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(20, 900));
    return label;
}

// A fixed-height spacer that lets clicks through. The list's spacing is 0, so hiding a gap removes
// all the space it adds.
QWidget* makeGap(int height, QWidget* parent) {
    auto* gap = new QWidget(parent);
    gap->setFixedHeight(height);
    gap->setAttribute(Qt::WA_TransparentForMouseEvents);
    return gap;
}

}  // namespace

// Passes an empty Today, which the other constructor replaces with the system date.
HomeScreen::HomeScreen(ProviderContainer& container, QWidget* parent) : HomeScreen(container, parent, Today()) {}

HomeScreen::HomeScreen(ProviderContainer& container, QWidget* parent, Today today, FrameTicker* ticker)
    : QWidget(parent), m_container(container), m_today(std::move(today)), m_ticker(ticker) {
    // m_today is called on every refresh, so a rebuild after midnight picks up the new date.
    if (!m_today) {
        m_today = [] { return QDate::currentDate(); };
    }
    // The widgets must exist before refresh fills them.
    buildUi();
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &HomeScreen::refresh);
    refresh();
}

QString HomeScreen::dailyRoute(const DailyChallengeDescriptor& descriptor) {
    return AppRoute::gameLocation(descriptor.gameId, descriptor.dateKey, descriptor.seed);
}

bool HomeScreen::isDark() const {
    return ThemeSpec::isDarkPalette(palette());
}

void HomeScreen::buildUi() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_appBar = new CartoonAppBar(QStringLiteral("Tolvaren"), this);
    m_appBar->setShowLogo(true);
    m_randomButton = new CartoonPillButton(kDice, nullptr, m_ticker);
    m_randomButton->setCompact(true);
    m_randomButton->setBackground(argb(0xFFFACC15));
    m_randomButton->setForeground(argb(0xFF0F172A));
    connect(m_randomButton, &CartoonPillButton::tapped, this, &HomeScreen::launchRandom);
    m_appBar->addAction(m_randomButton);
    // A 12 px spacer between the random and share actions in the bar.
    auto* space = new QWidget();
    space->setFixedWidth(12);
    space->setAttribute(Qt::WA_TranslucentBackground);
    m_appBar->addAction(space);
    m_shareButton = new QToolButton();
    m_shareButton->setAutoRaise(true);
    m_shareButton->setIcon(IconFont::icon(QStringLiteral("share_rounded"), Qt::white, 24));
    m_shareButton->setIconSize(QSize(24, 24));
    m_shareButton->setCursor(Qt::PointingHandCursor);
    m_shareButton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 8px; }"));
    connect(m_shareButton, &QToolButton::clicked, this, &HomeScreen::sharePage);
    m_appBar->addAction(m_shareButton);
    column->addWidget(m_appBar);

    auto* background = new CartoonPolkaBackground(this);
    column->addWidget(background, 1);
    m_scroll = new QScrollArea();
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width and only scrolls vertically; the horizontal bar is
    // always off.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No style sheet here: it would stop the theme's palette from reaching the content.
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    background->setChild(m_scroll);

    auto* content = new QWidget();
    content->setAutoFillBackground(false);
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(16, 16, 16, 28);
    list->setSpacing(0);

    // The carousel starts empty; refresh gives it its slides.
    m_carousel = new HeroBannerCarousel({}, isDark(), content, m_ticker);
    list->addWidget(m_carousel);

    m_dailyGap = makeGap(18, content);
    list->addWidget(m_dailyGap);
    m_dailyCard = new DailyChallengeCard(content, m_ticker);
    connect(m_dailyCard, &DailyChallengeCard::playRequested, this, &HomeScreen::launchDaily);
    list->addWidget(m_dailyCard);

    list->addWidget(makeGap(22, content));
    m_featuredHeading = makeHeading(content);
    list->addWidget(m_featuredHeading);
    list->addWidget(makeGap(12, content));
    m_featured = new GameCardGrid(gameCardActions(m_container), content, m_ticker);
    list->addWidget(m_featured);

    m_recentGap = makeGap(24, content);
    list->addWidget(m_recentGap);
    m_recentHeading = makeHeading(content);
    list->addWidget(m_recentHeading);
    list->addWidget(makeGap(12, content));
    // The recent row has its own scroll area and is not resizable, so the cards keep their natural
    // width and scroll sideways.
    m_recentArea = new QScrollArea(content);
    m_recentArea->setFrameShape(QFrame::NoFrame);
    m_recentArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_recentArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_recentArea->setWidgetResizable(false);
    m_recentArea->setAutoFillBackground(false);
    m_recentArea->viewport()->setAutoFillBackground(false);
    m_recentContent = new QWidget();
    m_recentContent->setAttribute(Qt::WA_TranslucentBackground);
    m_recentLayout = new QHBoxLayout(m_recentContent);
    m_recentLayout->setContentsMargins(0, 0, 0, 0);
    m_recentLayout->setSpacing(14);
    m_recentArea->setWidget(m_recentContent);
    m_recentContent->setAutoFillBackground(false);  // setWidget turns it on
    // The height leaves room for the horizontal scroll bar, so a visible bar does not cover the
    // cards.
    m_recentArea->setFixedHeight(kRecentRowHeight + m_recentArea->horizontalScrollBar()->sizeHint().height());
    list->addWidget(m_recentArea);
    list->addStretch(1);

    m_scroll->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turns it on; the dots show through
}

void HomeScreen::refresh() {
    // A refresh asked for while one is running is dropped.
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    const bool dark = isDark();
    std::shared_ptr<GameRegistry> registry;
    std::vector<GameStat> stats;
    std::shared_ptr<DailyChallengeService> daily;
    try {
        // Each provider is read on its own, and a failure leaves that value empty. The callback
        // reruns refresh when the provider changes.
        registry = m_container.watch(this, gameRegistryProvider, [this] { refresh(); });
    } catch (...) {
    }
    try {
        // Until the first list arrives (or when it fails) there are no statistics.
        const auto value = m_container.watch(this, allStatsProvider, [this] { refresh(); });
        if (const auto* rows = value.dataOrNull()) {
            stats = *rows;
        }
    } catch (...) {
    }
    // Only watched, so that a change of favourites triggers a refresh; the value itself is not
    // used here.
    try {
        (void)m_container.watch(this, favoriteIdsProvider, [this] { refresh(); });
    } catch (...) {
    }
    try {
        daily = m_container.watch(this, dailyChallengeServiceProvider, [this] { refresh(); });
    } catch (...) {
    }
    // Without a registry, an empty one is used, so m_registry is never null after the first
    // refresh.
    m_registry = registry ? registry : std::make_shared<GameRegistry>();
    m_model = HomeModel::build(*m_registry, stats, daily.get(), m_today());

    const AppLocalizations& texts = currentTexts();
    const QColor headingColor = dark ? QColor(Qt::white) : argb(0xFF0F172A);
    const QString headingStyle = QStringLiteral("color: %1; background: transparent;").arg(headingColor.name());
    m_shareButton->setToolTip(ShareCopy::of(currentShareLocale()).sheetTitle);

    m_carousel->setSlides(buildSlides(*m_registry, dark), dark);

    // The card is shown only when both the descriptor and its registered module exist.
    const bool showDaily = m_model.daily.has_value() && m_model.dailyModule != nullptr;
    if (showDaily) {
        m_dailyCard->setChallenge(m_model.dailyModule, *m_model.daily, texts.homeDailyChallenge(),
                                  AppLocalizationsLookup::resolveKey(texts, m_model.dailyModule->metadata().titleKey),
                                  texts.homeDailyPlay(), dark);
    }
    m_dailyGap->setVisible(showDaily);
    m_dailyCard->setVisible(showDaily);

    m_featuredHeading->setText(QStringLiteral("\U0001F525 ") + texts.homeFeatured());
    m_featuredHeading->setStyleSheet(headingStyle);
    std::vector<GameCardEntry> featured;
    featured.reserve(m_model.featured.size());
    for (const GameModulePtr& module : m_model.featured) {
        featured.push_back({module, m_model.bestScoreOf(module->metadata().id)});
    }
    m_featured->setEntries(std::move(featured));

    m_recentHeading->setText(QStringLiteral("\U0001F579\uFE0F ") + texts.homeRecentlyPlayed());
    m_recentHeading->setStyleSheet(headingStyle);
    updateRecentRow(dark);
    m_refreshing = false;
}

void HomeScreen::updateRecentRow(bool) {
    std::vector<GameCardEntry> entries;
    for (const GameModulePtr& module : m_model.recentlyPlayed) {
        entries.push_back({module, m_model.bestScoreOf(module->metadata().id)});
    }
    const bool show = !entries.empty();
    m_recentGap->setVisible(show);
    m_recentHeading->setVisible(show);
    m_recentArea->setVisible(show);
    // Equal entries keep the existing cards; the visibility above is still updated on every call.
    if (entries == m_recentEntries) {
        return;
    }
    // Old cards are hidden at once so they leave the layout before the row is resized; their
    // deletion waits for the event loop.
    for (GameCard* card : m_recentCards) {
        card->hide();
        card->deleteLater();
    }
    m_recentCards.clear();
    m_recentEntries = std::move(entries);
    for (const GameCardEntry& entry : m_recentEntries) {
        auto* card =
            new GameCard(gameCardActions(m_container), entry.module, entry.bestScore, m_recentContent, m_ticker);
        card->setFixedSize(kRecentCardWidth, kRecentRowHeight);
        m_recentLayout->addWidget(card);
        // Shown now, so that the row's size below counts it (a layout leaves
        // hidden widgets out); the scroll area then puts the row's start in
        // view, the right end in a right-to-left interface.
        card->show();
        m_recentCards.push_back(card);
    }
    // The area does not resize its widget, so the row is set to its size hint here.
    m_recentContent->adjustSize();
}

// Five slides in a fixed order, each filled in HeroBannerSlide's field order: badge, badge colour,
// title, subtitle, primary label and icon, primary action, secondary label and action, gradient,
// decoration icon, logo flag. Only the first slide asks for the logo.
std::vector<HeroBannerSlide> HomeScreen::buildSlides(const GameRegistry& registry, bool) {
    const AppLocalizations& t = currentTexts();
    const QString sep = QStringLiteral(" \u00B7 ");
    const QString dot = QStringLiteral(" \u2022 ");
    // The location is a string literal with static storage, so keeping its pointer in the closure
    // stays valid. These actions replace the location with go instead of pushing a page.
    auto goTo = [this](const char* location) { return [this, location] { go(QString::fromLatin1(location)); }; };
    auto random = [this] { launchRandom(); };

    // The day's game as an ordinary session, without the daily seed; without
    // a daily game the slide falls back to its interface texts.
    QString dailyBadge = QStringLiteral("\U0001F525 ") + t.homeDailyChallenge();
    QString dailyTitle = t.homeDailyChallenge();
    QString dailySubtitle = t.homeDailyPlay();
    // Without a daily module, the daily slide's main button opens a random game.
    std::function<void()> dailyAction = random;
    if (m_model.daily) {
        // The date reads as the daily card shows it, also after right-to-left words.
        dailyBadge += dot + BidiText::leftToRightUnit(m_model.daily->dateKey);
    }
    if (m_model.dailyModule) {
        const GameMetadata& metadata = m_model.dailyModule->metadata();
        dailyTitle = AppLocalizationsLookup::resolveKey(t, metadata.titleKey);
        dailySubtitle = AppLocalizationsLookup::resolveKey(t, metadata.descriptionKey);
        // Opens the day's game by its plain route, without the date and seed that launchDaily adds
        // through dailyRoute.
        dailyAction = [this, route = AppRoute::gameLocation(metadata.id)] { push(route); };
    }

    // The first slide's badge shows the number of registered games.
    return {
        {QStringLiteral("\U0001F3AE ") + QString::number(registry.count()) + dot + QStringLiteral("\u2B50 30 LVL"),
         argb(0xFFFACC15), t.homeHeroTitle(), t.homeHeroSubtitle(), t.navAllGames(),
         QStringLiteral("play_arrow_rounded"), goTo("/catalog"), kDice, random,
         {argb(0xFF4F46E5), argb(0xFF7C3AED), argb(0xFFEC4899)}, QStringLiteral("sports_esports_rounded"), true},
        {dailyBadge, argb(0xFFFACC15), dailyTitle, dailySubtitle, t.homeDailyPlay(), QStringLiteral("bolt_rounded"),
         dailyAction, kDice, random, {argb(0xFFFF6B35), argb(0xFFF43F5E), argb(0xFFD946EF)},
         QStringLiteral("local_fire_department_rounded"), false},
        {QStringLiteral("\U0001F9E9 ") + t.categoryPuzzle() + dot + QStringLiteral("\u265F\uFE0F ") + t.categoryBoard(),
         argb(0xFFFEF08A), t.categoryPuzzle() + sep + t.categoryBoard(),
         t.game2048Title() + sep + t.gameWaterSortTitle() + sep + t.gameBlockPuzzleTitle(), t.navAllGames(),
         QStringLiteral("extension_rounded"), goTo("/catalog"), kDice,
         [this] { launchRandomByCategories({GameCategory::puzzle, GameCategory::board}); },
         {argb(0xFF059669), argb(0xFF0D9488), argb(0xFF06B6D4)}, QStringLiteral("extension_rounded"), false},
        {QStringLiteral("\U0001F579\uFE0F ") + t.categoryArcade() + dot + QStringLiteral("\u26BD ") + t.categorySports(),
         argb(0xFFFACC15), t.categoryArcade() + sep + t.categorySports(),
         t.gameFruitMergeTitle() + sep + t.gameBubbleShooterTitle() + sep + t.homeFeatured(), t.homeFeatured(),
         QStringLiteral("flash_on_rounded"),
         [this] { launchRandomByCategories({GameCategory::arcade, GameCategory::sports, GameCategory::casual}); },
         kDice, random, {argb(0xFF2563EB), argb(0xFF0284C7), argb(0xFF38BDF8)}, QStringLiteral("bolt_rounded"), false},
        // The main button carries the achievements tab's label.
        {QStringLiteral("\U0001F3C6 ") + t.achievementsTitle() + dot + QStringLiteral("\u2764\uFE0F ") + t.navFavorites(),
         argb(0xFFFDE047), t.achievementsTitle(), t.settingsAbout(), t.achievementsTab(),
         QStringLiteral("emoji_events_rounded"), goTo("/achievements"), QStringLiteral("\u2764\uFE0F"),
         goTo("/favorites"), {argb(0xFF7C3AED), argb(0xFFDB2777), argb(0xFFF59E0B)},
         QStringLiteral("emoji_events_rounded"), false},
    };
}

void HomeScreen::push(const QString& location) {
    navigate(location, true);
}

void HomeScreen::go(const QString& location) {
    navigate(location, false);
}

// The router is read at each call. pushPage chooses push, which adds a page, over go; any failure
// is ignored.
void HomeScreen::navigate(const QString& location, bool pushPage) {
    try {
        const std::shared_ptr<AppRouter> router = m_container.read(appRouterProvider);
        pushPage ? router->push(location) : router->go(location);
    } catch (...) {
    }
}

void HomeScreen::pickAndOpen(const std::vector<GameModulePtr>& candidates) {
    if (candidates.empty()) {
        return;
    }
    // Unseeded: a different game each time.
    SeededRandom random;
    // The index is drawn from the number of candidates, and the chosen game is pushed as a page.
    const auto index = static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(candidates.size())));
    push(AppRoute::gameLocation(candidates[index]->metadata().id));
}

void HomeScreen::launchRandom() {
    if (m_registry) {
        pickAndOpen(m_registry->all());
    }
}

void HomeScreen::launchRandomByCategories(const QList<GameCategory>& categories) {
    if (!m_registry) {
        return;
    }
    std::vector<GameModulePtr> candidates;
    for (const GameModulePtr& module : m_registry->all()) {
        if (categories.contains(module->metadata().category)) {
            candidates.push_back(module);
        }
    }
    // If no game is in the given categories, the pick falls back to the whole registry.
    pickAndOpen(candidates.empty() ? m_registry->all() : candidates);
}

void HomeScreen::launchDaily() {
    // Does nothing without a descriptor, even if the card is still on screen.
    if (m_model.daily) {
        push(dailyRoute(*m_model.daily));
    }
}

void HomeScreen::sharePage() {
    try {
        const ShareLocale locale = currentShareLocale();
        ShareSheetOptions options;
        options.locale = locale;
        options.darkTheme = isDark();
        // Without a registry, the shared page reports 0 games; failures while building or showing
        // the sheet are ignored.
        showSharePosterSheet(this, SharePayloadFactory::page(locale, m_registry ? m_registry->count() : 0), options);
    } catch (...) {
    }
}

void HomeScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Wide depends on the top-level window's width, not on this widget's width.
    m_carousel->setWide(window()->width() >= kWideFrom);
}

void HomeScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Skipped until buildUi has created the carousel; refresh then recolours the headings and
    // slides for the new theme.
    if (event->type() == QEvent::PaletteChange && m_carousel) {
        refresh();
    }
}

}  // namespace tolvaren
