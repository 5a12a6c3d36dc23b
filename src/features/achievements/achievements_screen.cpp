/*
 * Builds the achievements screen: an app bar with a share action and two tab buttons, above a
 * stacked widget holding a scrolled column of award cards and a scrolled leaderboard page. refresh
 * reads three providers through m_container.watch, passing a callback that reruns refresh. It
 * stores what arrived, updates the award cards in place and then rebuilds the leaderboard through
 * updateLeaderboard. A locale change runs retranslate and then refresh. sharePayload and share use
 * the data kept by the last refresh.
 */
#include "features/achievements/achievements_screen.h"

#include "core/achievements/achievement_definitions.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/share/share_copy.h"
#include "core/theme/theme_spec.h"
#include "features/achievements/achievement_card.h"
#include "features/achievements/leaderboard_card.h"
#include "features/share/share_from_view.h"
#include "shared/widgets/tab_page_parts.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_polka_background.h"
#include "shared/widgets/cartoon_surface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QButtonGroup>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

// The widest the centred card column gets on each page.
constexpr int kMaxColumnWidth = 760;
constexpr int kCardGap = 12;

const QMargins kPageMargins(16, 16, 16, 28);

}  // namespace

// buildUi must run first, because retranslate and refresh both touch the widgets it creates.
AchievementsScreen::AchievementsScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), m_container(container) {
    buildUi();
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, [this] {
        retranslate();
        refresh();
    });
    retranslate();
    refresh();
}

void AchievementsScreen::buildUi() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_appBar = new CartoonAppBar(QString(), this);
    m_shareButton = TabPageParts::shareButton();
    connect(m_shareButton, &QToolButton::clicked, this, &AchievementsScreen::share);
    m_appBar->addAction(m_shareButton);

    m_tabs = new QWidget();
    m_tabs->setAttribute(Qt::WA_TranslucentBackground);
    auto* tabRow = new QHBoxLayout(m_tabs);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    // Each button's id is its tab value, and the pages are added awards first, so an id doubles as
    // the stacked widget index in the idToggled handler below.
    for (int tab : {awardsTab, leaderboardTab}) {
        auto* button = new QPushButton();
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFont(AppFonts::font(15, 800));
        button->setIconSize(QSize(20, 20));
        button->setStyleSheet(QStringLiteral(
            "QPushButton { background: transparent; color: rgba(255,255,255,0.85); border: none;"
            " border-radius: 0px; border-bottom: 4px solid transparent; padding: 9px 12px 7px 12px;"
            " font-size: 15px; font-weight: 800; }"
            "QPushButton:checked { color: #FACC15; border-bottom: 4px solid #FACC15; }"));
        m_tabGroup->addButton(button, tab);
        tabRow->addWidget(button, 1);
    }
    // This button is checked before the idToggled connection exists; the stacked widget already
    // shows its first page, the awards page.
    m_tabGroup->button(awardsTab)->setChecked(true);
    m_appBar->setBottom(m_tabs);
    column->addWidget(m_appBar);

    auto* background = new CartoonPolkaBackground(this);
    column->addWidget(background, 1);
    m_pages = new QStackedWidget();
    m_pages->setAttribute(Qt::WA_TranslucentBackground);
    m_pages->setStyleSheet(QStringLiteral("QStackedWidget { background: transparent; }"));
    background->setChild(m_pages);

    auto* awards = new QWidget();
    m_awardsList = new QVBoxLayout(awards);
    m_awardsList->setContentsMargins(0, 0, 0, 0);
    m_awardsList->setSpacing(kCardGap);
    // One card per definition, created with an empty row; refresh fills them, and awardRows
    // returns exactly one row per definition.
    for (std::size_t i = 0; i < achievementDefinitions.size(); ++i) {
        auto* card = new AchievementCard({}, awards);
        m_awardsList->addWidget(card);
        m_awardCards.push_back(card);
    }
    m_awardsList->addStretch(1);
    m_pages->addWidget(TabPageParts::centredScrollPage(awards, kMaxColumnWidth, kPageMargins));

    auto* leaderboard = new QWidget();
    m_leaderboardList = new QVBoxLayout(leaderboard);
    m_leaderboardList->setContentsMargins(0, 0, 0, 0);
    m_leaderboardList->setSpacing(kCardGap);
    m_emptyCard = new CartoonSurface(leaderboard);
    m_emptyCard->setPadding(QMarginsF(24, 28, 24, 28));
    auto* emptyContent = new QWidget();
    emptyContent->setAttribute(Qt::WA_TranslucentBackground);
    auto* emptyColumn = new QVBoxLayout(emptyContent);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->setSpacing(14);
    m_emptyIcon = new QLabel();
    m_emptyIcon->setAlignment(Qt::AlignCenter);
    m_emptyText = new QLabel();
    m_emptyText->setTextFormat(Qt::PlainText);
    m_emptyText->setWordWrap(true);
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setFont(AppFonts::font(15, 700));
    emptyColumn->addWidget(m_emptyIcon);
    emptyColumn->addWidget(m_emptyText);
    m_emptyCard->setChild(emptyContent);
    m_emptyCard->setMaximumWidth(460);
    // The layout holds the spacing, the empty card and the stretch in that order;
    // updateLeaderboard inserts game cards in front of all three.
    m_leaderboardList->addSpacing(24);
    m_leaderboardList->addWidget(m_emptyCard, 0, Qt::AlignHCenter);
    m_leaderboardList->addStretch(1);
    m_pages->addWidget(TabPageParts::centredScrollPage(leaderboard, kMaxColumnWidth, kPageMargins));

    // Only the newly checked button switches pages, and the toggle of the unchecked one is
    // ignored. Tab ids equal page indices, so reordering either one breaks the mapping.
    connect(m_tabGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            m_pages->setCurrentIndex(id);
        }
    });
}

int AchievementsScreen::currentTab() const {
    return m_tabGroup->checkedId();
}

// A tab id with no button is ignored.
void AchievementsScreen::setCurrentTab(int tab) {
    if (QAbstractButton* button = m_tabGroup->button(tab)) {
        button->setChecked(true);
    }
}

QAbstractButton* AchievementsScreen::tabButton(int tab) const {
    return m_tabGroup->button(tab);
}

// Unlike isVisible, isHidden does not depend on whether the screen itself is shown, so this
// follows the setVisible call in updateLeaderboard.
QWidget* AchievementsScreen::emptyLeaderboardCard() const {
    return m_emptyCard->isHidden() ? nullptr : m_emptyCard;
}

void AchievementsScreen::retranslate() {
    const AppLocalizations& texts = currentTexts();
    m_appBar->setTitle(QStringLiteral("\U0001F3C6 ") + texts.achievementsTitle());
    m_shareButton->setToolTip(ShareCopy::of(activeShareLocale()).sheetTitle);
    m_tabGroup->button(awardsTab)->setText(texts.achievementsTab());
    m_tabGroup->button(leaderboardTab)->setText(texts.leaderboardTab());
    m_emptyText->setText(texts.leaderboardEmpty());
}

void AchievementsScreen::refresh() {
    // A stream that has not delivered yet (or failed) counts as empty.
    m_achievements.clear();
    m_stats.clear();
    // Each provider is read in its own try block, so one that throws leaves the data of the others
    // intact.
    try {
        const auto value = m_container.watch(this, achievementsProvider, [this] { refresh(); });
        if (const auto* rows = value.dataOrNull()) {
            m_achievements = *rows;
        }
    } catch (...) {
    }
    try {
        const auto value = m_container.watch(this, allStatsProvider, [this] { refresh(); });
        if (const auto* rows = value.dataOrNull()) {
            m_stats = *rows;
        }
    } catch (...) {
    }
    // When the registry fails, m_registry is left empty and game names fall back to ids.
    try {
        m_registry = m_container.watch(this, gameRegistryProvider, [this] { refresh(); });
    } catch (...) {
        m_registry.reset();
    }

    const bool dark = ThemeSpec::isDarkPalette(palette());
    const QColor ink = dark ? QColor(Qt::white) : ColorShading::argb(0xFF0F172A);
    const QColor iconInk = dark ? ColorShading::argb(0xFF94A3B8) : ColorShading::argb(0xFF6366F1);
    // Tab icons stay white in both themes; only the empty-state icon and text follow the palette.
    m_tabGroup->button(awardsTab)->setIcon(IconFont::icon(QStringLiteral("emoji_events"), Qt::white, 20));
    m_tabGroup->button(leaderboardTab)->setIcon(IconFont::icon(QStringLiteral("leaderboard"), Qt::white, 20));
    m_emptyIcon->setPixmap(IconFont::pixmap(QStringLiteral("leaderboard"), 72, iconInk, devicePixelRatioF()));
    m_emptyText->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ink.name()));

    const std::vector<AchievementsModel::AwardRow> awards =
        AchievementsModel::awardRows(m_achievements, currentTexts());
    for (std::size_t i = 0; i < awards.size() && i < m_awardCards.size(); ++i) {
        // Rows are compared first, so an unchanged card keeps its cached drawing and geometry,
        // which setRow would invalidate.
        if (!(m_awardCards[i]->row() == awards[i])) {
            m_awardCards[i]->setRow(awards[i]);
        }
    }
    updateLeaderboard();
}

void AchievementsScreen::updateLeaderboard() {
    std::vector<AchievementsModel::LeaderboardRow> rows = AchievementsModel::leaderboardRows(
        AchievementsModel::sortedLeaderboard(m_stats), m_registry.get(), currentTexts());
    // Visibility is set even when the rows are unchanged. The empty card shows exactly when no
    // statistics arrived, since there is one row per statistic.
    m_emptyCard->setVisible(rows.empty());
    // m_leaderboardBuilt forces the first call to build, even when its rows equal the initially
    // empty m_leaderboardRows.
    if (m_leaderboardBuilt && rows == m_leaderboardRows) {
        return;
    }
    m_leaderboardBuilt = true;
    // All existing cards are deleted and replaced rather than updated in place.
    for (LeaderboardCard* card : m_leaderboardCards) {
        m_leaderboardList->removeWidget(card);
        delete card;
    }
    m_leaderboardCards.clear();
    m_leaderboardRows = std::move(rows);
    // New cards share the parent widget of the empty card.
    QWidget* page = m_emptyCard->parentWidget();
    // Cards go before the empty card's spacing, the empty card and the stretch.
    int at = 0;
    for (const AchievementsModel::LeaderboardRow& row : m_leaderboardRows) {
        auto* card = new LeaderboardCard(row, page);
        m_leaderboardList->insertWidget(at++, card);
        m_leaderboardCards.push_back(card);
    }
}

// Built from the data stored by the last refresh, not from a fresh read.
SharePayload AchievementsScreen::sharePayload() const {
    return AchievementsModel::sharePayload(activeShareLocale(), m_achievements, m_stats, m_registry.get(),
                                           currentTexts());
}

void AchievementsScreen::share() {
    shareFromView(this, [this] { return sharePayload(); });
}

}  // namespace tolvaren
