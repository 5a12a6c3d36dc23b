#pragma once

#include "core/registry/game_module.h"
#include "features/home/home_model.h"
#include "shared/widgets/game_card_grid.h"

#include <QDate>
#include <QList>
#include <QScrollArea>
#include <QWidget>

#include <functional>

class QLabel;
class QHBoxLayout;
class QToolButton;

namespace tolvaren {

class CartoonAppBar;
class CartoonPillButton;
class DailyChallengeCard;
class FrameTicker;
class GameCard;
class GameCardGrid;
class GameRegistry;
class HeroBannerCarousel;
class ProviderContainer;
struct HeroBannerSlide;

// The first tab: the hero banner, the day's challenge, the featured games and
// the recently played row, with buttons that open a random game. It keeps no
// state of its own and recomputes everything from the registry, the
// statistics and the local date whenever one of them changes.
class HomeScreen : public QWidget {
    Q_OBJECT

public:
    using Today = std::function<QDate()>;

    explicit HomeScreen(ProviderContainer& container, QWidget* parent = nullptr);
    // `today` gives the local date (the system's when empty).
    HomeScreen(ProviderContainer& container, QWidget* parent, Today today, FrameTicker* ticker = nullptr);

    const HomeModel& model() const { return m_model; }
    HeroBannerCarousel* carousel() const { return m_carousel; }
    DailyChallengeCard* dailyCard() const { return m_dailyCard; }
    GameCardGrid* featuredGrid() const { return m_featured; }
    const std::vector<GameCard*>& recentCards() const { return m_recentCards; }
    CartoonPillButton* randomButton() const { return m_randomButton; }
    QWidget* recentRow() const { return m_recentArea; }

    // Opens a uniformly chosen registered game; nothing with an empty registry.
    void launchRandom();
    // Among the games of the categories, else among all games.
    void launchRandomByCategories(const QList<GameCategory>& categories);
    // The daily challenge session of the day's descriptor.
    void launchDaily();
    void sharePage();

    // "/g/<id>?dailyDate=<date>&dailySeed=<seed>".
    static QString dailyRoute(const DailyChallengeDescriptor& descriptor);

    static constexpr int kRecentRowHeight = 205;
    static constexpr int kRecentCardWidth = 175;
    static constexpr int kWideFrom = 560;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildUi();
    void refresh();
    std::vector<HeroBannerSlide> buildSlides(const GameRegistry& registry, bool dark);
    void updateRecentRow(bool dark);
    void push(const QString& location);
    void go(const QString& location);
    void navigate(const QString& location, bool pushPage);
    void pickAndOpen(const std::vector<GameModulePtr>& candidates);
    bool isDark() const;

    ProviderContainer& m_container;
    Today m_today;
    FrameTicker* m_ticker;
    HomeModel m_model;
    std::shared_ptr<GameRegistry> m_registry;
    bool m_refreshing = false;

    CartoonAppBar* m_appBar = nullptr;
    CartoonPillButton* m_randomButton = nullptr;
    QToolButton* m_shareButton = nullptr;
    QScrollArea* m_scroll = nullptr;
    HeroBannerCarousel* m_carousel = nullptr;
    QWidget* m_dailyGap = nullptr;
    DailyChallengeCard* m_dailyCard = nullptr;
    QLabel* m_featuredHeading = nullptr;
    GameCardGrid* m_featured = nullptr;
    QWidget* m_recentGap = nullptr;
    QLabel* m_recentHeading = nullptr;
    QScrollArea* m_recentArea = nullptr;
    QWidget* m_recentContent = nullptr;
    QHBoxLayout* m_recentLayout = nullptr;
    std::vector<GameCard*> m_recentCards;
    std::vector<GameCardEntry> m_recentEntries;
};

}  // namespace tolvaren
