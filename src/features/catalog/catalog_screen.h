#pragma once

#include "core/registry/game_module.h"
#include "core/share/share_payload.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QScrollArea;

namespace tolvaren {

class CartoonAppBar;
class CartoonPillButton;
class CatalogCategoryPill;
class CatalogSearchField;
class FrameTicker;
class GameCardScrollGrid;
class GameRegistry;
class ProviderContainer;
class AppBarShareButton;

// The second tab: every registered game as a grid of game cards, narrowed by
// a search field and a row of category pills. The search runs again at every
// change of the text; the pill counts come from the registry alone. A dice
// button opens a random game of the current list, a share button shares the
// list as a poster. The search text and the chosen category live as long as
// the screen.
class CatalogScreen : public QWidget {
    Q_OBJECT

public:
    explicit CatalogScreen(ProviderContainer& container, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    const QString& query() const { return m_query; }
    std::optional<GameCategory> selectedCategory() const { return m_category; }
    // The games listed now, in registration order.
    const std::vector<GameModulePtr>& results() const { return m_results; }

    // Chooses a category (none: all); choosing the chosen one keeps it.
    void selectCategory(std::optional<GameCategory> category);
    // Opens a uniformly chosen listed game; nothing when the list is empty.
    void rollDice();
    // The poster of the list as it stands.
    SharePayload sharePayload() const;
    void share();

    CartoonAppBar* appBar() const { return m_appBar; }
    CatalogSearchField* searchField() const { return m_search; }
    QLineEdit* searchEdit() const;
    CatalogCategoryPill* allCategoriesPill() const { return m_allPill; }
    // The pill of a category, or null when no registered game has it.
    CatalogCategoryPill* categoryPill(GameCategory category) const;
    // The pills in row order, the all-categories pill first.
    std::vector<CatalogCategoryPill*> pills() const;
    GameCardScrollGrid* grid() const { return m_grid; }
    CartoonPillButton* diceButton() const { return m_dice; }
    AppBarShareButton* shareButton() const { return m_shareButton; }

    static constexpr int kPillRowHeight = 46;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void refreshRegistry();
    void refreshStats();
    void retranslate();
    void rebuildPills();
    void updateSelection();
    void updateResults();
    void onQueryChanged(const QString& text);

    ProviderContainer& m_container;
    FrameTicker* m_ticker;
    std::shared_ptr<GameRegistry> m_registry;
    QHash<QString, std::int64_t> m_bestScores;
    QString m_query;
    std::optional<GameCategory> m_category;
    std::vector<GameModulePtr> m_results;

    CartoonAppBar* m_appBar = nullptr;
    CartoonPillButton* m_dice = nullptr;
    AppBarShareButton* m_shareButton = nullptr;
    CatalogSearchField* m_search = nullptr;
    QScrollArea* m_pillScroller = nullptr;
    QWidget* m_pillContent = nullptr;
    QHBoxLayout* m_pillLayout = nullptr;
    CatalogCategoryPill* m_allPill = nullptr;
    std::vector<std::pair<GameCategory, CatalogCategoryPill*>> m_categoryPills;
    GameCardScrollGrid* m_grid = nullptr;
};

}  // namespace tolvaren
