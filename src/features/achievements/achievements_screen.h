#pragma once

#include "core/share/share_payload.h"
#include "core/storage/database_rows.h"
#include "features/achievements/achievements_model.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QStackedWidget;
class QAbstractButton;
class QButtonGroup;
class QToolButton;
class QVBoxLayout;

namespace tolvaren {

class AchievementCard;
class CartoonAppBar;
class CartoonSurface;
class GameRegistry;
class LeaderboardCard;
class ProviderContainer;

// The achievements tab: the progress of the eight achievements and a
// leaderboard of the best score in every game played, on two tabs. Follows
// the stored achievements, the statistics and the game registry; writes
// nothing.
class AchievementsScreen : public QWidget {
    Q_OBJECT

public:
    AchievementsScreen(ProviderContainer& container, QWidget* parent = nullptr);

    enum Tab { awardsTab = 0, leaderboardTab = 1 };
    int currentTab() const;
    void setCurrentTab(int tab);

    // The achievements poster as of now.
    SharePayload sharePayload() const;
    void share();

    CartoonAppBar* appBar() const { return m_appBar; }
    QToolButton* shareButton() const { return m_shareButton; }
    // The button of a tab (awardsTab or leaderboardTab).
    QAbstractButton* tabButton(int tab) const;
    const std::vector<AchievementCard*>& awardCards() const { return m_awardCards; }
    const std::vector<LeaderboardCard*>& leaderboardCards() const { return m_leaderboardCards; }
    // The card shown instead of the leaderboard when nothing was played; null otherwise.
    QWidget* emptyLeaderboardCard() const;

private:
    void buildUi();
    void refresh();
    void retranslate();
    void updateLeaderboard();

    ProviderContainer& m_container;
    std::vector<Achievement> m_achievements;
    std::vector<GameStat> m_stats;
    std::shared_ptr<GameRegistry> m_registry;
    std::vector<AchievementsModel::LeaderboardRow> m_leaderboardRows;
    bool m_leaderboardBuilt = false;

    CartoonAppBar* m_appBar = nullptr;
    QToolButton* m_shareButton = nullptr;
    QWidget* m_tabs = nullptr;
    QButtonGroup* m_tabGroup = nullptr;
    QStackedWidget* m_pages = nullptr;
    QVBoxLayout* m_awardsList = nullptr;
    QVBoxLayout* m_leaderboardList = nullptr;
    std::vector<AchievementCard*> m_awardCards;
    std::vector<LeaderboardCard*> m_leaderboardCards;
    CartoonSurface* m_emptyCard = nullptr;
    QLabel* m_emptyIcon = nullptr;
    QLabel* m_emptyText = nullptr;
};

}  // namespace tolvaren
