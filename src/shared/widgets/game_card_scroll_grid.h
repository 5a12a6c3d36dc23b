#pragma once

#include "core/storage/database_rows.h"
#include "shared/widgets/game_card_grid.h"

#include <QHash>
#include <QMargins>
#include <QScrollArea>

#include <cstddef>
#include <vector>

namespace tolvaren {

class FrameTicker;

// A vertically scrolling grid of game cards with the columns, gaps and cell
// shape of GameCardGrid, for lists that may hold every registered game. Only
// the rows in view (and one row beyond each edge) have cards placed; cards
// are made on first need and kept per game, so narrowing or widening a list
// (a search at each keystroke) moves and shows kept cards instead of making
// new ones. A kept card is replaced when its module or best score changes.
class GameCardScrollGrid : public QScrollArea {
    Q_OBJECT

public:
    explicit GameCardScrollGrid(GameCardActions actions, QWidget* parent = nullptr,
                                FrameTicker* ticker = nullptr);

    // Replaces the list and places the cards in view at once.
    void setEntries(std::vector<GameCardEntry> entries);
    const std::vector<GameCardEntry>& entries() const { return m_entries; }

    // The cards placed now (the rows in view and one row beyond), in list order.
    const std::vector<GameCard*>& placedCards() const { return m_placed; }
    // The card of the entry at `index`, made when needed; null out of range.
    GameCard* cardAt(std::size_t index);
    // Forgets the kept cards of games not among `modules` (a new registry).
    void keepCardsOf(const std::vector<GameModulePtr>& modules);
    int keptCardCount() const { return static_cast<int>(m_cards.size()); }

    // Room around the cards inside the scrolled content.
    void setPadding(const QMargins& padding);
    const QMargins& padding() const { return m_padding; }
    // Height of the scrolled content for a viewport width and a card count.
    int contentHeightFor(int viewportWidth, int count) const;
    // A card's box in the content at the viewport's width now; right to left
    // the first column is the rightmost.
    QRect cellRect(std::size_t index) const;

    // Best score per game id of the statistics rows.
    static QHash<QString, std::int64_t> bestScoresOf(const std::vector<GameStat>& rows);
    // The modules with their best scores (none without a statistics row).
    static std::vector<GameCardEntry> entriesFor(const std::vector<GameModulePtr>& modules,
                                                 const QHash<QString, std::int64_t>& bestScores);

    static constexpr QMargins kDefaultPadding{16, 16, 16, 24};

protected:
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

private:
    void relayout();
    void placeCards();

    GameCardActions m_actions;
    FrameTicker* m_ticker;
    QWidget* m_content;
    QMargins m_padding = kDefaultPadding;
    std::vector<GameCardEntry> m_entries;
    QHash<QString, GameCard*> m_cards;  // by game id
    std::vector<GameCard*> m_placed;
    bool m_relayingOut = false;
    bool m_relayoutAgain = false;
};

}  // namespace tolvaren
